#pragma once
// What every control of a form table has: a name, a place in twips, colours and a font,
// each set in one call so that a line of code reads like a row of its table.
#include "units.h"

#include <QWidget>

namespace forms {

void setBackColor(QWidget* control, quint32 code);
void setForeColor(QWidget* control, quint32 code);

template <class Self>
class Control {
public:
    Self& at(int left, int top, int width, int height)
    {
        self().setGeometry(twipsRect(left, top, width, height));
        return self();
    }
    Self& textFont(const Font& font)
    {
        self().setFont(font.toQFont());
        return self();
    }
    Self& back(quint32 code)
    {
        setBackColor(&self(), code);
        return self();
    }
    Self& fore(quint32 code)
    {
        setForeColor(&self(), code);
        return self();
    }
    Self& visible(bool shown)
    {
        self().setVisible(shown);
        return self();
    }
    Self& enabled(bool on)
    {
        self().setEnabled(on);
        return self();
    }

protected:
    void name(QWidget* parent, const QString& objectName)
    {
        self().setParent(parent);
        self().setObjectName(objectName);
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

} // namespace forms
