// SPDX-License-Identifier: GPL-3.0-or-later
// The thermometer's cable that can be pulled and plugged in again at the same name.
#pragma once

#include <memory>

#include <QString>

#include "simulator/PseudoTerminal.h"

namespace simulator {

// A pseudo-terminal linked at a fixed path, as a USB serial adapter shows up
// under a stable name. Unplugging removes the link and closes the terminal,
// as pulling the adapter removes its device: a program reading it sees the
// device fail. Plugging in again makes a new terminal (another device, as a
// re-plugged adapter may get) and links it at the same path.
class PluggableLine {
public:
    // Plugged in from the start, a link already at the path treated as
    // existing says (PseudoTerminal::LinkAs); a failure is a std::runtime_error.
    explicit PluggableLine(const QString &linkPath, ExistingLink existing = ExistingLink::Keep);
    // Where a link that the first plugging in replaced led, or empty.
    const QString &Replaced() const { return replaced_; }

    // A link the first plugging in replaced comes back with the first pull.
    void Unplug();
    // Does nothing while plugged in.
    void Replug();
    bool IsPlugged() const { return line_ != nullptr; }

    // The terminal of the current plug; a std::logic_error while unplugged.
    PseudoTerminal &Line();
    const QString &LinkPath() const { return linkPath_; }

private:
    QString linkPath_;
    std::unique_ptr<PseudoTerminal> line_;
    QString replaced_;
};

} // namespace simulator
