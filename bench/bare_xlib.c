/* The floor: a bare Xlib window of Trivane's size that fills itself on the first expose. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>

int main(void)
{
    Display* display = XOpenDisplay(NULL);
    if (!display)
        return 1;
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes;
    /* With no background the server paints nothing on exposure, so the window's pixels come from
       the fill below. */
    attributes.background_pixmap = None;
    attributes.event_mask = ExposureMask;
    Window window = XCreateWindow(display, RootWindow(display, screen), 119, 118, 481, 391, 0,
                                  CopyFromParent, InputOutput, CopyFromParent,
                                  CWBackPixmap | CWEventMask, &attributes);
    XStoreName(display, window, "Bare Xlib");
    XMapWindow(display, window);
    GC gc = XCreateGC(display, window, 0, NULL);
    XSetForeground(display, gc, 0xEFEFEF);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        /* The count says how many expose events still follow: for three uncovered rectangles it
           runs 2, 1, 0, and one fill at 0 covers them all. */
        if (event.type == Expose && event.xexpose.count == 0) {
            XFillRectangle(display, window, gc, 0, 0, 481, 391);
            /* Xlib buffers requests; this sends the fill at once. */
            XFlush(display);
        }
    }
}
