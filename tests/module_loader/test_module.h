#pragma once

#include <QtGlobal>

// A module's interface as the program's modules offer theirs, for the loader's test. The test
// builds the module twice: once for this version and once for another.
class TestAnswer {
public:
    static constexpr int Version = 2;
    static constexpr char Entry[] = "trivane_test_answer";

    TestAnswer() = default;
    TestAnswer(const TestAnswer&) = delete;
    TestAnswer& operator=(const TestAnswer&) = delete;
    virtual ~TestAnswer() = default;

    virtual int answer() const = 0;
};

extern "C" Q_DECL_EXPORT TestAnswer* trivane_test_answer(int version);

// An interface whose entry no module defines.
class TestUnoffered {
public:
    static constexpr int Version = 1;
    static constexpr char Entry[] = "trivane_test_unoffered";
    virtual ~TestUnoffered() = default;
};
