// SPDX-License-Identifier: GPL-3.0-or-later
// How an export ends when it cannot be done: with nothing written, and why.
#pragma once

#include <new>
#include <type_traits>

#include <QString>

#include "platform/Failure.h"

// Runs an export. A Failure, or running out of memory on a very large
// export, ends it: the result is false and, when given, reason holds why.
// Otherwise the result is the export's own (true for one that returns
// nothing). Telling the user is the command's part, on the window's thread.
template <typename Export> bool ExportQuietly(Export &&run, QString *reason = nullptr)
{
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Export>>) {
            run();
            return true;
        } else {
            return run();
        }
    } catch (const Failure &failure) {
        if (reason)
            *reason = failure.Message();
    } catch (const std::bad_alloc &) {
        if (reason)
            *reason = QStringLiteral("Not enough memory");
    }
    return false;
}
