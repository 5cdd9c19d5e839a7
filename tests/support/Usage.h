#pragma once

#include <cstddef>

/// The bytes of this process's memory that are resident, as the kernel counts them; 0 when it cannot tell.
size_t ResidentBytes();
