// Preloaded into the program by the command line's test, so that a write to a regular file takes
// long enough to be killed in the middle of: each write() to one is cut to 4 KiB and waits 3 ms
// first. The first such write creates the file $TRIVANE_SLOW_WRITES_STARTED, which the test
// waits for before it strikes. The program must meanwhile handle the short writes as any slow
// disk would give them.
#include <algorithm>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): glibc's names are reserved.
extern "C" ssize_t write(int descriptor, const void* data, size_t size) {
    using Write = ssize_t (*)(int, const void*, size_t);
    static const auto real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    static bool started = false;
    struct stat target {};
    if (fstat(descriptor, &target) == 0 && S_ISREG(target.st_mode)) {
        if (!started) {
            started = true;
            if (const char* mark = std::getenv("TRIVANE_SLOW_WRITES_STARTED"))
                close(open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
        }
        const timespec pause{0, 3'000'000};
        nanosleep(&pause, nullptr);
        size = std::min<std::size_t>(size, 4096);
    }
    return real(descriptor, data, size);
}
