/* A launcher's part for the end-to-end tests: asks the compositor for an
 * activation token and prints it, to be passed to a program it starts in
 * XDG_ACTIVATION_TOKEN. Usage: activation_token [APP_ID] */
#include "wayland/activation_token.h"

#include <stdio.h>

int main(int argc, char **argv)
{
    if (argc > 2) {
        fprintf(stderr, "usage: %s [APP_ID]\n", argv[0]);
        return 2;
    }
    char token[1025];
    const char *error = NULL;
    if (request_activation_token(argc == 2 ? argv[1] : NULL, 2000, token, sizeof token, &error) != 0) {
        fprintf(stderr, "activation_token: %s\n", error);
        return 1;
    }
    puts(token);
    return 0;
}
