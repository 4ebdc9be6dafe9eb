// SPDX-License-Identifier: GPL-3.0-or-later
// One fuzz input loaded as a plot file, with the checks every input must pass.
#pragma once

#include <cstddef>
#include <cstdint>

#include <QString>

// Loads the bytes as a plot file into the installed chart host's chart (the
// caller installs one, e.g. the chart tests' host). A refused file must leave
// the chart and the parameter captions as they were; a loaded one must leave finite axis ranges, every
// redraw switch off and captions no longer than a trailer line may be.
// Returns the empty text when every check held, else the first broken one.
QString RunPlotFileFuzzInput(const uint8_t *data, size_t size);
