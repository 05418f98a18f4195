/* A pointer for the end-to-end tests on a Wayland compositor: one virtual
 * pointer that lives for the whole run, so the button stays held across
 * moves as a player's does. Reads commands from standard input, one a line:
 *   move X Y   the pointer to X, Y of the output layout
 *   down, up   the left button
 *   sleep MS   wait
 *   sync       answer "sync" on standard output once all before it is done
 * Usage: virtual_pointer WIDTH HEIGHT (the size of the output layout). */
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

static struct zwlr_virtual_pointer_manager_v1 *manager;
static struct wl_seat *seat;

static void on_global(void *data, struct wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    (void)data;
    (void)version;
    if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    else if (strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
}

static void on_global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

static uint32_t now_ms(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

static void sleep_ms(long ms)
{
    struct timespec wait = {ms / 1000, (ms % 1000) * 1000000};
    while (nanosleep(&wait, &wait) != 0)
        ;
}

/* A number of the range, or -1. */
static long parse_number(const char *text, long highest)
{
    char *end = NULL;
    const long value = text ? strtol(text, &end, 10) : -1;
    return text && *text && *end == '\0' && value >= 0 && value <= highest ? value : -1;
}

int main(int argc, char **argv)
{
    const long width = argc == 3 ? parse_number(argv[1], 65535) : -1;
    const long height = argc == 3 ? parse_number(argv[2], 65535) : -1;
    if (width < 1 || height < 1) {
        fprintf(stderr, "usage: %s WIDTH HEIGHT, the size of the output layout\n", argv[0]);
        return 2;
    }
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "virtual_pointer: no Wayland compositor to connect to\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!manager) {
        fprintf(stderr, "virtual_pointer: the compositor offers no virtual pointer\n");
        return 1;
    }
    struct zwlr_virtual_pointer_v1 *pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);

    char line[128];
    int status = 0;
    while (status == 0 && fgets(line, sizeof line, stdin)) {
        const char *command = strtok(line, " \t\r\n");
        const char *first = strtok(NULL, " \t\r\n");
        const char *second = strtok(NULL, " \t\r\n");
        if (!command)
            continue;
        if (strcmp(command, "move") == 0) {
            const long x = parse_number(first, width), y = parse_number(second, height);
            if (x < 0 || y < 0) {
                fprintf(stderr, "virtual_pointer: move needs X from 0 to %ld and Y from 0 to %ld\n", width, height);
                status = 2;
                break;
            }
            zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), (uint32_t)x, (uint32_t)y, (uint32_t)width,
                                                    (uint32_t)height);
        } else if (strcmp(command, "down") == 0 || strcmp(command, "up") == 0) {
            zwlr_virtual_pointer_v1_button(pointer, now_ms(), BTN_LEFT,
                                           command[0] == 'd' ? WL_POINTER_BUTTON_STATE_PRESSED
                                                             : WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (strcmp(command, "sleep") == 0) {
            const long ms = parse_number(first, 60000);
            if (ms < 0) {
                fprintf(stderr, "virtual_pointer: sleep needs milliseconds from 0 to 60000\n");
                status = 2;
                break;
            }
            sleep_ms(ms);
            continue;
        } else if (strcmp(command, "sync") == 0) {
            /* Every event before it has been handled already: see below. */
            printf("sync\n");
            fflush(stdout);
            continue;
        } else {
            fprintf(stderr, "virtual_pointer: unknown command \"%s\"\n", command);
            status = 2;
            break;
        }
        zwlr_virtual_pointer_v1_frame(pointer);
        /* The compositor has handled the event before the next command is read. */
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "virtual_pointer: the compositor went away\n");
            status = 1;
        }
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return status;
}
