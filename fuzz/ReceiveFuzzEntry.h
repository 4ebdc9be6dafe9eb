// SPDX-License-Identifier: GPL-3.0-or-later
// One fuzz input through the receiving side, with the checks every input must pass.
#pragma once

#include <cstddef>
#include <cstdint>

#include <QString>

// The first byte chooses the start: bit 0 a receiving download instead of
// sensing, bit 1 no plotting mode, bit 2 the status window open. Every
// further byte is one received character; after a run has been stopped the
// same mode is started again, as a user would. Returns the empty text when
// every check held, else a description of the first broken one.
QString RunReceiveFuzzInput(const uint8_t *data, size_t size);
