/* Starts a program and times it from exec to its window's first frame on the X server: the first
 * time anything is drawn into a top-level window of 100 x 100 pixels or more that the program
 * created. Then ends it and reports its peak resident memory. Prints "MILLISECONDS KIB".
 *
 *   first-frame PROGRAM [ARGUMENT ...]
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

int main(int argc, char* argv[])
{
    if (argc < 2) {
        fprintf(stderr, "usage: first-frame PROGRAM [ARGUMENT ...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    int damage_event = 0;
    int damage_error = 0;
    if (!display || !XDamageQueryExtension(display, &damage_event, &damage_error)) {
        fprintf(stderr, "first-frame: no X display with the DAMAGE extension\n");
        return 2;
    }
    /* Watch for new top-level windows, and damage them from their creation on, so that no
     * drawing can come before we look. */
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = now_ms();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    double first_frame = -1;
    while (first_frame < 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.width >= 100 &&
            event.xcreatewindow.height >= 100) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == damage_event + XDamageNotify) {
            first_frame = now_ms() - start;
        }
    }

    kill(child, SIGTERM);
    int status = 0;
    struct rusage usage;
    wait4(child, &status, 0, &usage);
    printf("%.2f %ld\n", first_frame, usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
