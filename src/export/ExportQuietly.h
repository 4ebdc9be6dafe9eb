// SPDX-License-Identifier: GPL-3.0-or-later
// How an export ends when it cannot be done: quietly, with nothing written.
#pragma once

#include <new>
#include <type_traits>

#include "platform/Failure.h"

// Runs an export. A Failure, or running out of memory on a very large
// export, ends it quietly: the result is false. Otherwise the result is the
// export's own (true for one that returns nothing).
template <typename Export> bool ExportQuietly(Export &&run)
{
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Export>>) {
            run();
            return true;
        } else {
            return run();
        }
    } catch (const Failure &) {
    } catch (const std::bad_alloc &) {
    }
    return false;
}
