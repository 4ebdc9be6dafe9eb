// SPDX-License-Identifier: GPL-3.0-or-later
// The thermometer's cable that can be pulled and plugged in again at the same name.
#include "simulator/PluggableLine.h"

#include <stdexcept>

namespace simulator {

PluggableLine::PluggableLine(const QString &linkPath, ExistingLink existing) : linkPath_(linkPath)
{
    auto line = std::make_unique<PseudoTerminal>();
    replaced_ = line->LinkAs(linkPath_, existing);
    line_ = std::move(line);
}

void PluggableLine::Unplug()
{
    // The terminal removes its link before it closes, so the name has gone
    // by the time the reader sees the device fail.
    line_.reset();
}

void PluggableLine::Replug()
{
    if (line_)
        return;
    auto line = std::make_unique<PseudoTerminal>();
    line->LinkAs(linkPath_);
    line_ = std::move(line);
}

PseudoTerminal &PluggableLine::Line()
{
    if (!line_)
        throw std::logic_error("the line is unplugged");
    return *line_;
}

} // namespace simulator
