#include "EditDouble.h"

#include "Application.h"
#include "DoubleSt.h"
#include "FloatMath.h"

#include <cmath>

namespace {

// Strict: a relative change of exactly this much is applied.
constexpr long double RelativeChangeThreshold = 1e-5L;

} // namespace

TEditDouble::TEditDouble(QWidget *Parent) : QLineEdit(Parent)
{
    // One text change is one notification: an error ends its handling only, and whoever
    // changed the text carries on. It comes for typing and for SetValue's own setText alike
    // (not for the same text set again): a field the window recalculates tells the window,
    // which recalculates the other way inside the first handler (FormMuunnos.cpp,
    // BindHandlers). SetValue's threshold ends that echo.
    connect(this, &QLineEdit::textChanged, this, [this] { Guarded([this] { DoChange(); }); });
}

double TEditDouble::ParseText()
{
    FValue = StrToDouble(text().toStdString(), FValue);
    return FValue;
}

void TEditDouble::DoChange()
{
    FValue = ParseText();
    if (FOnChange)
        FOnChange(this);
}

void TEditDouble::SetValue(double V)
{
    if (V != 0 && FValue != 0) {
        // An infinite V cannot give a relative change: that is the invalid-operation error.
        const long double Change = std::fabs(ExtDiv(ExtSub(V, FValue), V));
        if (Change < RelativeChangeThreshold)
            return;
    }
    // Re-enters through DoChange and the window's handler before it returns; the handler sees
    // the value read back from the text, and the exact V is stored afterwards.
    setText(QString::fromStdString(DoubleToStr(V)));
    FValue = V;
}
