#include "base/part_blanking.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Base {
namespace {

/// Every part's bytes as a tree of prefixes, with the links of a multiple search (Aho and Corasick), so that
/// one pass over a text finds every occurrence of every part.
class PartTree {
public:
    explicit PartTree(std::span<const std::string> parts) {
        nodes_.emplace_back();
        for (const std::string& part : parts) {
            Add(part);
        }
        Link();
    }

    /// Of the longest part that ends at the state, 0 for none.
    std::uint32_t LongestEnding(std::uint32_t state) const { return nodes_[state].longestEnding; }

    std::uint32_t Next(std::uint32_t state, unsigned char byte) const {
        while (true) {
            if (const std::uint32_t child = Child(state, byte); child != kNone) {
                return child;
            }
            if (state == kRoot) {
                return kRoot;
            }
            state = nodes_[state].fallback;
        }
    }

private:
    static constexpr std::uint32_t kRoot = 0;
    static constexpr std::uint32_t kNone = UINT32_MAX;

    /// Children hang from their parent as a list of siblings, at most 256 long.
    struct Node {
        std::uint32_t firstChild = kNone;
        std::uint32_t nextSibling = kNone;
        /// The state of the longest proper suffix of this one's prefix that is a prefix too.
        std::uint32_t fallback = kRoot;
        std::uint32_t longestEnding = 0;
        unsigned char byte = 0;
    };

    std::uint32_t Child(std::uint32_t state, unsigned char byte) const {
        std::uint32_t child = nodes_[state].firstChild;
        while (child != kNone && nodes_[child].byte != byte) {
            child = nodes_[child].nextSibling;
        }
        return child;
    }

    void Add(std::string_view part) {
        std::uint32_t state = kRoot;
        for (const char c : part) {
            const auto byte = static_cast<unsigned char>(c);
            std::uint32_t child = Child(state, byte);
            if (child == kNone) {
                child = static_cast<std::uint32_t>(nodes_.size());
                nodes_.push_back({.nextSibling = nodes_[state].firstChild, .byte = byte});
                nodes_[state].firstChild = child;
            }
            state = child;
        }
        nodes_[state].longestEnding = static_cast<std::uint32_t>(part.size());
    }

    /// Breadth first, so that each fallback is done before the deeper states that lean on it.
    void Link() {
        std::vector<std::uint32_t> queue;
        for (std::uint32_t child = nodes_[kRoot].firstChild; child != kNone;
             child = nodes_[child].nextSibling) {
            queue.push_back(child);
        }
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const std::uint32_t state = queue[next];
            for (std::uint32_t child = nodes_[state].firstChild; child != kNone;
                 child = nodes_[child].nextSibling) {
                Node& node = nodes_[child];
                node.fallback = Next(nodes_[state].fallback, node.byte);
                node.longestEnding = std::max(node.longestEnding, nodes_[node.fallback].longestEnding);
                queue.push_back(child);
            }
        }
    }

    std::vector<Node> nodes_;
};

struct Span {
    std::size_t begin;
    std::size_t end;
};

} // namespace

std::string BlankParts(std::string_view text, std::span<const std::string> parts, std::string_view blank) {
    const PartTree tree(parts);
    // The runs found so far. A run's end only grows with the text, so a new occurrence merges only with the
    // last runs, each of which it swallows once.
    std::vector<Span> runs;
    std::uint32_t state = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        state = tree.Next(state, static_cast<unsigned char>(text[index]));
        if (const std::uint32_t length = tree.LongestEnding(state); length > 0) {
            Span run{.begin = index + 1 - length, .end = index + 1};
            while (!runs.empty() && runs.back().end > run.begin) {
                run.begin = std::min(run.begin, runs.back().begin);
                runs.pop_back();
            }
            runs.push_back(run);
        }
    }
    std::string blanked;
    std::size_t copied = 0;
    for (const Span& run : runs) {
        blanked.append(text.substr(copied, run.begin - copied)).append(blank);
        copied = run.end;
    }
    return blanked.append(text.substr(copied));
}

} // namespace Base
