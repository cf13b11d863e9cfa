/*
 * Defines the program's one shared-state instance, starting from its field defaults.
 */
#include "store/globals.h"

Globals G;
