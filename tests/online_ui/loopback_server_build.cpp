// The loopback server of the on-line tests, built into this test program too.
#include "online/loopback_server.cpp"
