/*
 * Makes an object answering 42 for a caller whose version matches the build's, else null.
 */
#include "test_module.h"

namespace {

#ifdef TRIVANE_TEST_MODULE_OTHER_VERSION
// Gives 3, so a caller passing 2 gets null.
constexpr int BuiltFor = TestAnswer::Version + 1;
#else
constexpr int BuiltFor = TestAnswer::Version;
#endif

class FortyTwo final : public TestAnswer {
public:
    int answer() const override { return 42; }
};

} // namespace

// The caller owns the object.
extern "C" Q_DECL_EXPORT TestAnswer* trivane_test_answer(int version) {
    return version == BuiltFor ? new FortyTwo : nullptr;
}
