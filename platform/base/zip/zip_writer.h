#pragma once

#include "base/zip/zip_error.h"

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace Base {

/// Writes a ZIP archive whose bytes depend only on the names and contents of its entries: not on their order,
/// their dates or their permissions. Every failure raises `IoError`.
class ZipWriter {
public:
    /// The name must be new and pass `IsSafeEntryName`.
    void Add(std::string name, std::string bytes);
    /// The file is read by `Write`, block by block.
    void AddFile(std::string name, std::filesystem::path file);

    /// Creates missing folders. A failure leaves an older file as it was.
    void Write(const std::filesystem::path& path) const;

private:
    using Content = std::variant<std::string, std::filesystem::path>;

    void Insert(std::string name, Content content);

    std::map<std::string, Content> entries_;
};

} // namespace Base
