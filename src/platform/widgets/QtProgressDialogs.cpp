// SPDX-License-Identifier: GPL-3.0-or-later
// A window-modal progress dialog that appears only for work lasting more than half a second.
#include "platform/widgets/QtProgressDialogs.h"

#include <algorithm>

#include <QProgressDialog>

namespace {

// The bar counts thousandths, so that any number of steps fits its range.
constexpr int BarSteps = 1000;
constexpr int ShownAfterMs = 500;

class QtProgressView : public ProgressView {
public:
    QtProgressView(QWidget *owner, const QString &title, const QString &unit, std::function<void()> cancel)
        : dialog_(owner), unit_(unit)
    {
        dialog_.setWindowTitle(title);
        // The command stays as modal as it was when it ran on the window's
        // thread: the owner and its tool windows take no input meanwhile.
        dialog_.setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
        dialog_.setMinimumDuration(ShownAfterMs);
        dialog_.setRange(0, BarSteps);
        // Open to the end of the work, also at 100 % while a workbook is
        // still being packed: until then the owner stays out of reach.
        dialog_.setAutoReset(false);
        dialog_.setAutoClose(false);
        dialog_.setLabelText(ProgressLabel(0, 0, unit_));
        QObject::connect(&dialog_, &QProgressDialog::canceled, &dialog_, std::move(cancel));
        // Starts the half-second count after which the dialog shows itself.
        dialog_.setValue(0);
    }

    void Show(qint64 done, qint64 total) override
    {
        // A cancelled dialog stays closed while the work comes to its stop.
        if (dialog_.wasCanceled())
            return;
        // The label first: the last step closes the dialog.
        dialog_.setLabelText(ProgressLabel(done, total, unit_));
        const qint64 step = total > 0 ? std::min(done, total) * BarSteps / total : 0;
        dialog_.setValue(static_cast<int>(step));
    }

private:
    QProgressDialog dialog_;
    QString unit_;
};

} // namespace

QString ProgressLabel(qint64 done, qint64 total, const QString &unit)
{
    return QString::number(done) + QStringLiteral(" OF ") + QString::number(total) + QLatin1Char(' ') + unit;
}

std::unique_ptr<ProgressView> QtProgressDialogs::Open(QWidget *owner, const QString &title, const QString &unit,
                                                      std::function<void()> cancel)
{
    return std::make_unique<QtProgressView>(owner, title, unit, std::move(cancel));
}
