#pragma once
// The error reporter now lives in store/error_report.h; this header stays for existing callers.
#include "store/error_report.h"
