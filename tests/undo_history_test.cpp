#include "app/window/undo_history.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

using app::UndoHistory;

namespace {

std::size_t lengthOf(const std::string& text) {
    return text.size();
}

// A box's text through a run of operations, each a word: "+x" types x as a step of its own,
// "&x" types x on in the step under way, "u" undoes, "r" redoes.
struct Row {
    const char* name;
    std::size_t maxSteps;
    std::size_t maxWeight;
    const char* operations;
    const char* text;      ///< the text after them
    const char* backwards; ///< the texts that undo then brings back, one by one, to the end
    bool canRedo;          ///< before undoing to the end
};

const Row Rows[] = {
    {"nothing to undo", 10, 100, "u r", "", "", false},
    {"each step back and forth", 10, 100, "+a +b +c u u r", "b", "a ", true},
    {"a run is one step", 10, 100, "+a &ab &abc +x", "x", "abc ", false},
    {"an edit ends what could be redone", 10, 100, "+a +b u +c r", "c", "a ", false},
    {"undo past the start stays there", 10, 100, "+a u u u", "", "", true},
    {"redo past the end stays there", 10, 100, "+a +b u u r r r", "b", "a ", false},
    {"the oldest steps go first", 3, 100, "+1 +2 +3 +4 +5", "5", "4 3 2", false},
    {"the bound holds the redo side too", 2, 100, "+1 +2 +3 +4 u u u u", "2", "", true},
    {"no more than the weight", 10, 8, "+aaaa +bbbb +cccc +dddd", "dddd", "cccc bbbb", false},
    {"the latest step stays however heavy", 10, 3, "+aaaaaa +bbbbbb", "bbbbbb", "aaaaaa", false},
};

class UndoHistoryTable : public testing::TestWithParam<Row> {};

TEST_P(UndoHistoryTable, BringsBackTheTextsInTurn) {
    const Row& row = GetParam();
    UndoHistory<std::string> history(row.maxSteps, row.maxWeight, &lengthOf);
    std::string text;
    std::istringstream operations(row.operations);
    for (std::string operation; operations >> operation;) {
        if (operation == "u")
            text = history.undo(text).value_or(text);
        else if (operation == "r")
            text = history.redo(text).value_or(text);
        else {
            history.edit(text, operation[0] == '+');
            text = operation.substr(1);
        }
    }
    EXPECT_EQ(text, row.text);
    EXPECT_EQ(history.canRedo(), row.canRedo);

    std::vector<std::string> backwards;
    while (const auto earlier = history.undo(text)) {
        text = *earlier;
        backwards.push_back(text);
    }
    std::istringstream expected(row.backwards);
    std::vector<std::string> wanted;
    for (std::string word; expected >> word;)
        wanted.push_back(word);
    // The empty text at the start shows as a trailing space in the table.
    if (std::string(row.backwards).ends_with(' '))
        wanted.emplace_back("");
    EXPECT_EQ(backwards, wanted);
    EXPECT_FALSE(history.canUndo());
}

INSTANTIATE_TEST_SUITE_P(Steps, UndoHistoryTable, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<Row>& param) {
                             std::string name;
                             for (const char c : std::string(param.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
