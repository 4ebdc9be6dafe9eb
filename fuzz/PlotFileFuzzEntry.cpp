// SPDX-License-Identifier: GPL-3.0-or-later
// One fuzz input loaded as a plot file, with the checks every input must pass.
#include "PlotFileFuzzEntry.h"

#include <cmath>
#include <utility>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "chart/ChartHost.h"
#include "chart/GraphingFunctions.h"
#include "chart/PlotFileTrailer.h"
#include "platform/ChartComponent.h"
#include "platform/Failure.h"

namespace {

// Loads one input as a plot file and checks what the load did to the chart. The bytes go into an
// in-memory file that the loader opens by path, while the readings, Y title and nine captions are
// copied beforehand. A Failure from the loader counts as a refusal, after which those copies must
// still match; a completed load is held to finite axis ranges and bounded captions instead. The
// host's chart is not reset here, so an input starts from whatever the previous one left.
std::vector<std::pair<double, double>> Series1(const ChartComponent &chart)
{
    std::vector<std::pair<double, double>> points;
    for (int i = 1; i <= chart.PointCount(1); ++i)
        points.emplace_back(chart.X(1, i), chart.Y(1, i));
    return points;
}

bool SameValues(const std::vector<std::pair<double, double>> &a, const std::vector<std::pair<double, double>> &b)
{
    if (a.size() != b.size())
        return false;
    // Safe to index both only because the sizes were found equal above.
    for (size_t i = 0; i < a.size(); ++i) {
        // Bit patterns aside, NaN equals NaN here: a refused load must change nothing.
        const auto same = [](double p, double q) { return p == q || (std::isnan(p) && std::isnan(q)); };
        if (!same(a[i].first, b[i].first) || !same(a[i].second, b[i].second))
            return false;
    }
    return true;
}

// The bytes as a file the loader opens by name, kept in memory.
class MemoryFile {
public:
    MemoryFile(const uint8_t *data, size_t size) : fd_(::memfd_create("plot.rec", MFD_CLOEXEC))
    {
        size_t written = 0;
        // write may take fewer bytes than asked, so the loop goes on from where the last call
        // stopped. An error or a zero count ends it, and the file then holds just the first part
        // of the input.
        while (fd_ >= 0 && written < size) {
            const ssize_t n = ::write(fd_, data + written, size - written);
            if (n <= 0)
                break;
            written += static_cast<size_t>(n);
        }
    }
    ~MemoryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool Ready() const { return fd_ >= 0; }
    // Opening this path gives a new file description that reads from offset 0, although writing
    // left fd_ at the end. It works only while this object lives, since the destructor closes the
    // descriptor.
    QString Path() const { return QStringLiteral("/proc/self/fd/%1").arg(fd_); }

private:
    int fd_;
};

} // namespace

QString RunPlotFileFuzzInput(const uint8_t *data, size_t size)
{
    MemoryFile file(data, size);
    // Without a memory file there is nothing to load, so the input counts as passed.
    if (!file.Ready())
        return QString();
    ChartHost &host = GraphingFunctions::Host();
    ChartComponent &chart = host.Chart();
    const auto before = Series1(chart);
    const QString yTitle = chart.AxisTitle(ChartAxis::Y);
    std::vector<QString> captions;
    for (int index = 1; index <= 9; ++index)
        captions.push_back(host.ParameterCaption(index));
    bool loaded = true;
    try {
        GraphingFunctions::LoadPlotFile(file.Path());
    } catch (const Failure &) {
        // Only a Failure is a refusal; an exception of another type leaves this function and ends
        // the run as a crash.
        loaded = false;
    }
    // Checked before the outcomes part, so a refused load must have restored the switches too.
    if (chart.ChartRedrawDeferred() || chart.DataRedrawDeferred())
        return QStringLiteral("a redraw switch was left on");
    if (!loaded) {
        if (!SameValues(before, Series1(chart)))
            return QStringLiteral("a refused plot file changed the readings");
        if (chart.AxisTitle(ChartAxis::Y) != yTitle)
            return QStringLiteral("a refused plot file changed the Y title");
        for (int index = 1; index <= 9; ++index) {
            // Captions count from 1 but the vector from 0: caption 9 is compared with captions[8].
            if (host.ParameterCaption(index) != captions[static_cast<size_t>(index - 1)])
                return QStringLiteral("a refused plot file changed a parameter caption");
        }
        return QString();
    }
    for (const int axis : {ChartAxis::X, ChartAxis::Y}) {
        if (!std::isfinite(chart.AxisMin(axis)) || !std::isfinite(chart.AxisMax(axis)))
            return QStringLiteral("a loaded plot left an axis range that is not finite");
    }
    for (const int index : {1, 2}) {
        if (host.ParameterCaption(index).size() > PlotFileTrailer::MaxLineLength)
            return QStringLiteral("a caption longer than a trailer line may be was shown");
    }
    return QString();
}
