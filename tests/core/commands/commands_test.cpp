/*
 * Checks a ring-buffer deque through its printed slots, then a command queue and a bounded undo
 * history through the text their commands write. Each test command holds a reference to a string
 * owned by the test, so the string must outlive the container, and its content records which calls
 * ran and in what order.
 */
#include "core/commands/command_queue.h"
#include "core/commands/undo_pool.h"

#include <gmock/gmock.h>

namespace Quarlow::CommandPattern {
namespace {

using Common::DataStructures::Deque;
using testing::ElementsAre;

TEST(DequeTest, KeepsItsOrderAroundTheRingAndThroughGrowth) {
    Deque<int> deque(0);
    EXPECT_THROW(deque.RemoveTail(), Base::Error);
    EXPECT_EQ(deque.ToString(), "");
    deque.AddHead(2);
    deque.AddTail(3);
    deque.AddHead(1);
    // The ring has four slots here. Adding 1 and 2 at the head stepped back from slot 0 to slots 3
    // and 2, while 3 went into slot 0. The value 4 then fills slot 1, and 5 makes the ring grow.
    EXPECT_EQ(deque.ToString(), "0 : 3 (Tail)\n1 : \n2 : 1 (Head)\n3 : 2\n");
    deque.AddTail(4);
    deque.AddTail(5);
    EXPECT_EQ(deque.Capacity(), 10);

    std::vector<int> copy(6);
    // Five values from index 1 just fit the six places; from index 2 they would need seven.
    deque.CopyTo(copy, 1);
    EXPECT_THAT(copy, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THROW(deque.CopyTo(copy, 2), Base::ArgumentError);
    EXPECT_EQ(deque.RemoveHead(), 1);
    EXPECT_EQ(deque.RemoveTail(), 5);
    // What is left is 2, 3, 4, and a copy made with false starts from the tail, so its head is 4.
    EXPECT_EQ(Deque<int>(deque, false).RemoveHead(), 4);
}

TEST(DequeTest, AnEnumeratorRefusesToGoOnAfterAChange) {
    Deque<int> deque(std::array{1, 2}, true);
    auto enumerator = deque.GetEnumerator();
    EXPECT_THROW(enumerator.Current(), Base::InvalidOperation);
    EXPECT_TRUE(enumerator.MoveNext());
    deque.Clear();
    EXPECT_THROW(enumerator.Current(), Base::InvalidOperation);
    EXPECT_THROW(enumerator.MoveNext(), Base::InvalidOperation);
}

/// Appends its letter to a text, and fails for 'x'.
struct Type : Command {
    Type(std::string& text, char letter) : text(text), letter(letter) {}

    // The letter is appended before the result is decided, so a failing command leaves its trace
    // too.
    bool Excute() override { return (text += letter).back() != 'x'; }
    bool Undo() override { return !(text += {'-', letter}).empty(); }

    std::string& text;
    char letter;
};

TEST(CommandsTest, TheQueueAlsoRunsWhatIsQueuedMeanwhile) {
    std::string text;
    CommandQueue queue;
    EXPECT_FALSE(queue.ExcuteAll());
    queue.Enqueue(
        std::vector<CommandPtr>{std::make_shared<Type>(text, 'x'), std::make_shared<Type>(text, 'a')});
    // The second callback answers the failure of 'x' alone: if success set it off, every 'b' would
    // queue another one without end. The 'b' queued during the run lands behind 'a' and still runs
    // in the same call.
    EXPECT_TRUE(queue.ExcuteAllWithCallback(
        {}, [&](const CommandPtr&) { queue.Enqueue(std::make_shared<Type>(text, 'b')); }));
    EXPECT_EQ(text, "xab");
    EXPECT_FALSE(queue.ExcuteOneCommand());
}

TEST(CommandsTest, TheHistoryIsBoundedAndANewCommandEndsRedo) {
    std::string text;
    UndoPool pool(2);
    for (const char letter : {'a', 'x', 'c'}) {
        pool.Register(std::make_shared<Type>(text, letter));
    }
    while (pool.Undo()) {
    }
    // Registering runs nothing, and with room for two commands 'a' has been dropped. The undos
    // write "-c-x", then the redo of 'x' appends "x" and reports failure, yet the command counts
    // as done again.
    EXPECT_FALSE(pool.Redo());
    EXPECT_EQ(text, "-c-xx");
    EXPECT_EQ(pool.DidCommandCount(), 1);
    pool.Register(std::make_shared<Type>(text, 'd'));
    EXPECT_EQ(pool.UndidCommandCount(), 0);
}

} // namespace
} // namespace Quarlow::CommandPattern
