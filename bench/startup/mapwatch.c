// Times one start of a windowed program on the current X display: from fork to the first
// MapNotify of a top-level window, and to the first drawing into that window (the first paint,
// seen through the DAMAGE extension), then the program's resident size a while later.
//
//   mapwatch [-t TIMEOUT_S] [-s SETTLE_MS] [-v] -- COMMAND ARGS...
//   prints: map_ms=41.27 paint_ms=47.02 cpu_ms=30.12 rss_kib=30212
//
// paint_ms is -1 when the server has no DAMAGE extension or nothing was drawn before the
// timeout.
//
// cpu_ms is the processor time the program had used when the map was seen, summed over all
// its threads, ended ones included; on a machine busy with other work it varies much less
// than the elapsed time.
//
// Run it on a server without a window manager: a manager reparents top-level windows, and
// the map then happens on its frame instead of on the root's child.
#define _DEFAULT_SOURCE

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double NowMs(void)
{
    struct timespec T;
    clock_gettime(CLOCK_MONOTONIC, &T);
    return (double)T.tv_sec * 1e3 + (double)T.tv_nsec / 1e6;
}

static void SleepMs(long Ms)
{
    struct timespec T = { Ms / 1000, (Ms % 1000) * 1000000L };
    while (nanosleep(&T, &T) != 0 && errno == EINTR) { }
}

// VmRSS of the process in KiB, or -1 when it is gone.
static long ResidentKiB(pid_t Pid)
{
    char Path[64];
    snprintf(Path, sizeof Path, "/proc/%d/status", (int)Pid);
    FILE *F = fopen(Path, "r");
    if (!F)
        return -1;
    char Line[256];
    long Kib = -1;
    while (fgets(Line, sizeof Line, F))
        if (strncmp(Line, "VmRSS:", 6) == 0) {
            Kib = strtol(Line + 6, NULL, 10);
            break;
        }
    fclose(F);
    return Kib;
}

// Processor time in ms the process has used so far, its ended threads included (a thread
// that warms a cache and ends is no longer listed under /proc/PID/task). The process is
// stopped for the reading, which the kernel then gives with the stop's wait status.
static double ProcessorMs(pid_t Pid)
{
    if (kill(Pid, SIGSTOP) != 0)
        return -1;
    int Stopped;
    struct rusage Usage;
    const pid_t Waited = wait4(Pid, &Stopped, WUNTRACED, &Usage);
    kill(Pid, SIGCONT);
    if (Waited != Pid || !WIFSTOPPED(Stopped))
        return -1;
    return (double)(Usage.ru_utime.tv_sec + Usage.ru_stime.tv_sec) * 1e3
            + (double)(Usage.ru_utime.tv_usec + Usage.ru_stime.tv_usec) / 1e3;
}

// Asks the program to end, and makes sure it does: SIGKILL after a second.
static void Stop(pid_t Pid)
{
    kill(Pid, SIGTERM);
    for (int I = 0; I < 100; ++I) {
        if (waitpid(Pid, NULL, WNOHANG) == Pid)
            return;
        SleepMs(10);
    }
    kill(Pid, SIGKILL);
    waitpid(Pid, NULL, 0);
}

// A map counts when the window is a direct child of the root, not override-redirect (menus,
// tooltips) and can be drawn on (Qt also creates input-only helpers).
static int IsTopLevelMap(Display *Dpy, const XMapEvent *Map)
{
    if (Map->override_redirect || Map->event != DefaultRootWindow(Dpy))
        return 0;
    XWindowAttributes Attributes;
    if (!XGetWindowAttributes(Dpy, Map->window, &Attributes))
        return 0; // already destroyed
    return Attributes.class == InputOutput;
}

// A window is watched for drawing from its creation on, before it can be mapped and painted:
// damage is reported only from the watch's start.
static void WatchDrawing(Display *Dpy, const XCreateWindowEvent *Created)
{
    if (Created->parent == DefaultRootWindow(Dpy) && !Created->override_redirect)
        XDamageCreate(Dpy, Created->window, XDamageReportNonEmpty); // freed with the window
}

static int IgnoreXError(Display *Dpy, XErrorEvent *Error)
{
    (void)Dpy;
    (void)Error;
    return 0;
}

static void Usage(void)
{
    fprintf(stderr, "usage: mapwatch [-t TIMEOUT_S] [-s SETTLE_MS] [-v] -- COMMAND ARGS...\n");
    exit(2);
}

int main(int argc, char *argv[])
{
    double TimeoutS = 10;
    long SettleMs = 300;
    int Verbose = 0;
    int Arg = 1;
    for (; Arg < argc; ++Arg) {
        if (strcmp(argv[Arg], "--") == 0) {
            ++Arg;
            break;
        } else if (strcmp(argv[Arg], "-t") == 0 && Arg + 1 < argc) {
            TimeoutS = atof(argv[++Arg]);
        } else if (strcmp(argv[Arg], "-s") == 0 && Arg + 1 < argc) {
            SettleMs = atol(argv[++Arg]);
        } else if (strcmp(argv[Arg], "-v") == 0) {
            Verbose = 1;
        } else {
            Usage();
        }
    }
    if (Arg >= argc)
        Usage();

    Display *Dpy = XOpenDisplay(NULL);
    if (!Dpy) {
        fprintf(stderr, "mapwatch: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreXError); // e.g. a window gone before it is watched
    int DamageEvent = 0;
    int DamageError = 0;
    const int HasDamage = XDamageQueryExtension(Dpy, &DamageEvent, &DamageError);
    // Selected and acknowledged before the fork, so that no map can come too early to be seen.
    XSelectInput(Dpy, DefaultRootWindow(Dpy), SubstructureNotifyMask);
    XSync(Dpy, True);

    const double Start = NowMs();
    const pid_t Pid = fork();
    if (Pid < 0) {
        perror("mapwatch: fork");
        return 2;
    }
    if (Pid == 0) {
        close(ConnectionNumber(Dpy));
        if (!Verbose) {
            const int Null = open("/dev/null", O_WRONLY);
            if (Null >= 0) {
                dup2(Null, STDOUT_FILENO);
                dup2(Null, STDERR_FILENO);
                close(Null);
            }
        }
        execvp(argv[Arg], argv + Arg);
        _exit(127);
    }

    double MapMs = -1;
    double PaintMs = -1;
    double CpuMs = -1;
    Window Mapped = None;
    const int Fd = ConnectionNumber(Dpy);
    // Until the map, and then until the first paint or the time is up.
    while (MapMs < 0 || (HasDamage && PaintMs < 0)) {
        while (XPending(Dpy) > 0) {
            XEvent Event;
            XNextEvent(Dpy, &Event);
            const double Seen = NowMs() - Start; // before the round trip of the check
            if (Event.type == CreateNotify && HasDamage) {
                WatchDrawing(Dpy, &Event.xcreatewindow);
            } else if (Event.type == MapNotify && MapMs < 0 && IsTopLevelMap(Dpy, &Event.xmap)) {
                MapMs = Seen;
                Mapped = Event.xmap.window;
                CpuMs = ProcessorMs(Pid);
            } else if (Event.type == DamageEvent + XDamageNotify && PaintMs < 0
                       && ((XDamageNotifyEvent *)&Event)->drawable == Mapped) {
                PaintMs = Seen;
            }
        }
        if (MapMs >= 0 && (!HasDamage || PaintMs >= 0))
            break;
        const double Left = TimeoutS * 1e3 - (NowMs() - Start);
        const int Ended = MapMs < 0 && waitpid(Pid, NULL, WNOHANG) == Pid;
        if (MapMs >= 0 && Left <= 0)
            break; // mapped, never drawn: paint_ms stays -1
        if (Left <= 0 || Ended) {
            fprintf(stderr, "mapwatch: no window from %s\n", argv[Arg]);
            if (!Ended)
                Stop(Pid);
            return 1;
        }
        struct pollfd P = { Fd, POLLIN, 0 };
        poll(&P, 1, Left < 50 ? (int)Left + 1 : 50);
    }

    SleepMs(SettleMs);
    const long RssKib = ResidentKiB(Pid);
    Stop(Pid);
    XCloseDisplay(Dpy);
    printf("map_ms=%.2f paint_ms=%.2f cpu_ms=%.2f rss_kib=%ld\n", MapMs, PaintMs, CpuMs, RssKib);
    return RssKib < 0 ? 1 : 0;
}
