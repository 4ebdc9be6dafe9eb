// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature bar to assistive technology: the shown temperature as its value, on its scale.
#include "tempbar/TempBarAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "tempbar/TempBar.h"
#include "tempbar/TempBarModel.h"

namespace {

// Gives screen readers a read-only value interface on the bar. Qt calls the installed factory when
// it needs an interface for an object; the resulting AccessibleTempBar keeps no copy of the
// temperature but reads the widget's model at each query.
class AccessibleTempBar final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleTempBar(TempBar *bar) : QAccessibleWidget(bar) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast moves the pointer to the second base; a plain this would hand Qt the wrong
        // address as void *.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return currentValue().toString();
        return QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return TempBarAccessibleValue(Model()); }
    // The bar only shows what the thermometer measured.
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return Model().GetMaxTemp(); }
    QVariant minimumValue() const override { return Model().GetMinTemp(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    const TempBarModel &Model() const { return static_cast<const TempBar *>(widget())->Model(); }
};

QAccessibleInterface *TempBarAccessibleFactory(const QString &className, QObject *object)
{
    // The name check is what makes the static_cast here and in Model() valid; a null result lets
    // Qt try elsewhere.
    if (className == QLatin1String("TempBar") && object->isWidgetType())
        return new AccessibleTempBar(static_cast<TempBar *>(object));
    return nullptr;
}

} // namespace

// After ClearTemp the model still holds MinTemp as its shown temperature; the invalid QVariant
// keeps that from being read out as a measurement.
QVariant TempBarAccessibleValue(const TempBarModel &model)
{
    return model.ShowsReading() ? QVariant(int(model.ShownTemp())) : QVariant();
}

void InstallTempBarAccessible()
{
    static const bool installed = (QAccessible::installFactory(TempBarAccessibleFactory), true);
    Q_UNUSED(installed);
}
