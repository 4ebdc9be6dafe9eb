// SPDX-License-Identifier: GPL-3.0-or-later
// A window-modal progress dialog that appears only for work lasting more than half a second.
#include "platform/widgets/QtProgressDialogs.h"

#include <QPointer>
#include <QProgressDialog>

#include "platform/widgets/DialogOwner.h"

namespace {

constexpr int ShownAfterMs = 500;

// The label under the title: "250000 OF 1000000 ROWS".
QString ProgressLabel(qint64 done, qint64 total, const QString &unit)
{
    return QString::number(done) + QStringLiteral(" OF ") + QString::number(total) + QLatin1Char(' ') + unit;
}

class QtProgressView : public ProgressView {
public:
    QtProgressView(QWidget *owner, const QString &title, const QString &unit, std::function<void()> cancel)
        : dialog_(new QProgressDialog(owner)), unit_(unit)
    {
        GiveFocusBackOnClose(dialog_);
        dialog_->setWindowTitle(title);
        // The command stays as modal as it was when it ran on the window's
        // thread: the owner and its tool windows take no input meanwhile.
        dialog_->setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
        dialog_->setMinimumDuration(ShownAfterMs);
        // The bar counts thousandths, so that any number of steps fits its range.
        dialog_->setRange(0, ProgressSteps);
        // Open to the end of the work, also at 100 % while a workbook is
        // still being packed: until then the owner stays out of reach.
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        dialog_->setLabelText(ProgressLabel(0, 0, unit_));
        QObject::connect(dialog_, &QProgressDialog::canceled, dialog_, std::move(cancel));
        // Starts the half-second count after which the dialog shows itself.
        dialog_->setValue(0);
    }

    ~QtProgressView() override { delete dialog_; }
    QtProgressView(const QtProgressView &) = delete;
    QtProgressView &operator=(const QtProgressView &) = delete;

    void Show(qint64 done, qint64 total) override
    {
        if (!dialog_)
            return;
        // A cancelled dialog stays closed while the work comes to its stop.
        if (dialog_->wasCanceled())
            return;
        dialog_->setLabelText(ProgressLabel(done, total, unit_));
        dialog_->setValue(ThousandthsDone(done, total));
    }

private:
    // Owned here, but gone with its owner should that window go first.
    QPointer<QProgressDialog> dialog_;
    QString unit_;
};

} // namespace

std::unique_ptr<ProgressView> QtProgressDialogs::Open(QWidget *owner, const QString &title, const QString &unit,
                                                      std::function<void()> cancel)
{
    return std::make_unique<QtProgressView>(owner, title, unit, std::move(cancel));
}
