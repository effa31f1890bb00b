/* Preloaded into the desktop program by startup-time.sh: the first picture the program sends to
 * the X server (its first paint, flushed by the window's backing store) ends the program and
 * prints how long after FIRSTPAINT_T0 (seconds since the epoch, as bash's EPOCHREALTIME gives
 * it) that happened. The picture itself is never sent. */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static void Report(void)
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const char* pszStart = getenv("FIRSTPAINT_T0");
    const double dStart = pszStart ? atof(pszStart) : 0.0;
    fprintf(stderr, "firstpaint %.1f\n", (now.tv_sec + now.tv_nsec / 1e9 - dStart) * 1000.0);
    _exit(0);
}

/* The ways a backing store puts an image on a window; their arguments do not matter here. */
struct cookie
{
    unsigned int sequence;
};
struct cookie xcb_shm_put_image(void)
{
    Report();
    return (struct cookie){0};
}
struct cookie xcb_put_image(void)
{
    Report();
    return (struct cookie){0};
}
struct cookie xcb_copy_area(void)
{
    Report();
    return (struct cookie){0};
}
