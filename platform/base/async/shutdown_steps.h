#pragma once

// What `ShutdownAsync` asks of the other files of this folder.
namespace Base::Detail {

bool ShutdownHasBegun();
void JoinPool();
void DropPostedActions();
void FreeSuspendedFrames();

} // namespace Base::Detail
