/*
 * Holds the one shared copy of the running game's values.
 */
#include "games/baseball/baseball_shared_state.h"

Baseball_Running G_Baseball;
