/*
 * Fetches an activation token over a Wayland connection of its own, opened and closed within one
 * call. It first lists the compositor's globals to find xdg_activation_v1, then commits a token
 * request and waits for the answer. The listeners run inside dispatch_until and report through a
 * request struct on the caller's stack. Both waits share one deadline.
 */
#include "activation_token.h"

#include "xdg-activation-v1-client-protocol.h"

#include <errno.h>
#include <poll.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

struct request {
    struct xdg_activation_v1 *activation;
    char *token;
    /* Bytes in the caller's buffer, the terminating NUL included. */
    size_t size;
    int done;
    /* Set for an empty token too, so both cases end in the same error. */
    int too_long;
};

static void on_global(void *data, struct wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    struct request *request = data;
    (void)version;
    /* Binds the first match only, at version 1; further globals of that name are passed over. */
    if (strcmp(interface, xdg_activation_v1_interface.name) == 0 && !request->activation)
        request->activation = wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1);
}

/* libwayland aborts on an event whose listener entry is null, so the slot is filled although there
   is nothing to do. */
static void on_global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

static void on_done(void *data, struct xdg_activation_token_v1 *token, const char *text)
{
    struct request *request = data;
    (void)token;
    const size_t length = strlen(text);
    /* The NUL needs a byte as well: a size of 64 takes at most 63 characters. */
    if (length == 0 || length >= request->size)
        request->too_long = 1;
    else
        memcpy(request->token, text, length + 1);
    /* Set whether or not the token fitted, so the wait ends now instead of at the deadline. */
    request->done = 1;
}

static const struct xdg_activation_token_v1_listener token_listener = {on_done};

static long now_ms(void)
{
    struct timespec now;
    /* The monotonic clock keeps the deadline in place when the system time is changed. */
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

/* Like a round trip, but gives up at the deadline: a compositor that hangs
 * must not hang the start. Returns 0 once FLAG is set, -1 otherwise. */
static int dispatch_until(struct wl_display *display, const int *flag, long deadline)
{
    while (!*flag) {
        /* Preparing to read fails while events are still queued, so they are dispatched first.
           That may set the flag, hence the test that follows. Once prepared, each way out must
           read or cancel. */
        while (wl_display_prepare_read(display) != 0)
            if (wl_display_dispatch_pending(display) < 0)
                return -1;
        if (*flag) {
            wl_display_cancel_read(display);
            break;
        }
        /* EAGAIN means the socket is full for now; what remains is sent on a later turn. */
        if (wl_display_flush(display) < 0 && errno != EAGAIN) {
            wl_display_cancel_read(display);
            return -1;
        }
        const long left = deadline - now_ms();
        struct pollfd descriptor = {wl_display_get_fd(display), POLLIN, 0};
        /* The sign is tested first because poll waits without limit on a negative timeout. */
        if (left <= 0 || poll(&descriptor, 1, (int)left) <= 0) {
            wl_display_cancel_read(display);
            return -1;
        }
        /* Reading ends the prepared read and only queues the events; dispatching runs the
           listeners that set the flag. */
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
            return -1;
    }
    return 0;
}

static void on_sync_done(void *data, struct wl_callback *callback, uint32_t serial)
{
    (void)callback;
    (void)serial;
    *(int *)data = 1;
}

static const struct wl_callback_listener sync_listener = {on_sync_done};

int request_activation_token(const char *app_id, int timeout_ms, char *token, size_t size, const char **error)
{
    const char *reason = NULL;
    struct request request = {NULL, token, size, 0, 0};
    if (size == 0) {
        *error = "no room for the token";
        return -1;
    }
    token[0] = '\0';
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        *error = "no Wayland compositor to connect to";
        return -1;
    }
    /* With a timeout of 500 ms, a listing that takes 120 leaves 380 for the token. */
    const long deadline = now_ms() + timeout_ms;
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &request);
    int listed = 0;
    /* Requests are answered in order, so this callback comes after the globals have been
       announced; no activation by then means none is offered. */
    struct wl_callback *sync = wl_display_sync(display);
    wl_callback_add_listener(sync, &sync_listener, &listed);
    if (dispatch_until(display, &listed, deadline) != 0) {
        reason = "the compositor did not answer";
    } else if (!request.activation) {
        reason = "the compositor offers no activation";
    } else {
        struct xdg_activation_token_v1 *asked = xdg_activation_v1_get_activation_token(request.activation);
        xdg_activation_token_v1_add_listener(asked, &token_listener, &request);
        if (app_id)
            xdg_activation_token_v1_set_app_id(asked, app_id);
        xdg_activation_token_v1_commit(asked);
        if (dispatch_until(display, &request.done, deadline) != 0)
            reason = "the compositor gave no token in time";
        else if (request.too_long)
            reason = "the compositor's token does not fit";
        xdg_activation_token_v1_destroy(asked);
        xdg_activation_v1_destroy(request.activation);
    }
    /* Proxies go before the connection they belong to, and the flush sends out their last
       requests. */
    wl_callback_destroy(sync);
    wl_registry_destroy(registry);
    wl_display_flush(display);
    wl_display_disconnect(display);
    if (reason) {
        /* A token may have been copied before the wait failed; a failed call leaves an empty
           string. */
        token[0] = '\0';
        *error = reason;
        return -1;
    }
    return 0;
}
