/* Asks the Wayland compositor of WAYLAND_DISPLAY for an activation token, as
 * a launcher does for a program it starts. The token carries no input serial:
 * the compositor decides whether it focuses the window or marks it urgent. */
#ifndef QUILORA_ACTIVATION_TOKEN_H
#define QUILORA_ACTIVATION_TOKEN_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Writes the token, NUL-terminated, into TOKEN of SIZE bytes. Returns 0, or
 * -1 when there is no compositor, it offers no activation, it does not answer
 * within TIMEOUT_MS or the token does not fit; ERROR then says why. APP_ID may
 * be NULL. */
int request_activation_token(const char *app_id, int timeout_ms, char *token, size_t size, const char **error);

#ifdef __cplusplus
}
#endif

#endif
