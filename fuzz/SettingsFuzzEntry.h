// SPDX-License-Identifier: GPL-3.0-or-later
// One fuzz input read as Settings.dat, with the checks every input must pass.
#pragma once

#include <cstddef>
#include <cstdint>

#include <QString>

// Reads the bytes as Settings.dat over entries that held other texts before.
// Every entry must then hold its line (without the line end, and cut at the
// reader's cap when longer) or, past the file's last line, its old text;
// every way of reading an entry must give a finite value without failing (a
// 16-bit conversion may fail only with a Failure); and what a save would
// write must read back as the same entries.
// Returns the empty text when every check held, else the first broken one.
QString RunSettingsFuzzInput(const uint8_t *data, size_t size);
