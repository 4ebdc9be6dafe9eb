// SPDX-License-Identifier: GPL-3.0-or-later
// The operator's sessions as sequences of timed records.
#include "simulator/OperatorSession.h"

#include <algorithm>
#include <cmath>

namespace simulator {

// Turns the session options into a stream of steps, each holding bytes to send and the wait that
// follows. Next advances one position per call and picks the step by mode; waits come from the
// reading interval or from LineTimeMs, which rounds up, and pass through Scaled for the speed-up.
int LineTimeMs(qsizetype byteCount)
{
    return static_cast<int>((byteCount * 1000 + 479) / 480);
}

// Of 25 locations 7, 14 and 21 are empty; of 5, only the fifth.
bool IsEmptyLocation(int location, int count)
{
    return location % 7 == 0 || (count < 7 && location == count);
}

OperatorSession::OperatorSession(const SessionOptions &options)
    : options_(options), walk_(options.parameters.lowAlarm, options.parameters.highAlarm, options.seed)
{
    // Written as a negation so that NaN is replaced too, along with zero and negative values,
    // before Scaled divides by it.
    if (!(options_.speedup > 0.0))
        options_.speedup = 1.0;
}

int OperatorSession::Scaled(double ms) const
{
    return static_cast<int>(std::lround(ms / options_.speedup));
}

std::optional<OperatorSession::Step> OperatorSession::Next()
{
    const size_t step = position_++;
    const ParameterSet &p = options_.parameters;
    const double intervalMs = std::max(1, p.intervalSeconds) * 1000.0;
    switch (options_.mode) {
    case SessionMode::Realtime: {
        if (step == 0) {
            ParameterSet block = p;
            block.reading = walk_.Next();
            const QByteArray bytes = ParameterBlock(block);
            // A block that takes longer to send than the interval sets the wait itself.
            return Step{bytes, Scaled(std::max<double>(intervalMs, LineTimeMs(bytes.size())))};
        }
        // Step 0 was the block, so readings = 3 gives the block and then three records.
        if (options_.readings > 0 && static_cast<qint64>(step) > options_.readings)
            return std::nullopt;
        return Step{ReadingRecord(walk_.Next(), p.units), Scaled(intervalMs)};
    }
    case SessionMode::Memory: {
        const int location = static_cast<int>(step) + 1;
        if (location > options_.records)
            return std::nullopt;
        const QByteArray bytes = IsEmptyLocation(location, options_.records)
                                     ? EmptyLocationRecord()
                                     : StoredRecord(location, walk_.Next(), p.units);
        return Step{bytes, Scaled(LineTimeMs(bytes.size()))};
    }
    case SessionMode::Script: {
        if (step >= options_.script.size())
            return std::nullopt;
        const ScriptStep &s = options_.script[step];
        return Step{s.bytes, Scaled(s.pauseMs + LineTimeMs(s.bytes.size()))};
    }
    }
    return std::nullopt;
}

} // namespace simulator
