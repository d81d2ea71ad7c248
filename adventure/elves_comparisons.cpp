#include "elves_comparisons.h"

#include "elves_steps.h"

#include <forms/command_button.h>
#include <forms/frame.h>
#include <forms/image.h>
#include <forms/label.h>
#include <forms/text_box.h>

namespace adventure {

using namespace forms;
using namespace elves;

namespace {

const Font expressionFont = schoolbook(27.75, BoldItalic);

WorldWindow elvesWindow()
{
    return {QStringLiteral("В гостях у эльфов"), 660, 1170, 17685, 10155, 0x00004000,
            QStringLiteral("elves-forest"), QStringLiteral("rainbow-icon"), schoolbook(21.75, BoldItalic)};
}

const QStringList signs = {QStringLiteral("<"), QStringLiteral("="), QStringLiteral(">")};

} // namespace

Form4::Form4(Forms& forms) : TaskWorld(elvesWindow(), forms)
{
    std::vector<QWidget*> tabOrder;
    for (std::size_t i = 0; i < std::size(comparisons); ++i) {
        for (QWidget* control : comparison(comparisons[i]))
            tabOrder.push_back(control);
        if (i < std::size(praises))
            tabOrder.push_back(praise(praises[i]));
    }
    finalStep();
    // Exactly one step is shown at a time; at start, the first comparison.
    findChild<Frame*>(QString::fromUtf8(comparisons[0].frame))->show();
    hint_ = &(new Image(this, "Image4", QStringLiteral("think"), Image::OwnSize))->at(3600, 5400, 5340, 1590).visible(false);

    auto& exit = exitPicture("Image17", 14760, 480, 2280, 1215);
    auto& exitWord = exitLabel("Label2", 15240, 480, 2055, 855);
    stack({&exit, &exitWord});

    // Only the shown step's controls can take the focus, so one chain serves every step.
    setTabOrder(tabOrder);
}

Frame& Form4::stepFrame(const char* name, int left, int top, int width, int height)
{
    return (new Frame(this, name, Frame::NoBorder))->at(left, top, width, height).back(0x0099FF99).visible(false);
}

std::vector<QWidget*> Form4::comparison(const ComparisonStep& step)
{
    auto& frame = stepFrame(step.frame, step.place.left, step.place.top, step.place.width, step.place.height);
    for (const Expression& e : {step.left, step.right})
        (new Label(&frame, e.label, QString::fromUtf8(e.text)))->at(e.place.left, e.place.top, e.place.width, e.place.height).textFont(expressionFont);
    auto& box = (new TextBox(&frame, step.signBox))->at(4080, 0, 735, 735).centred().textFont(expressionFont);
    auto& greater = (new CommandButton(&frame, step.greater, QStringLiteral(">")))->at(7800, 120, 735, 615).back(0x0000FFFF);
    auto& equal = (new CommandButton(&frame, step.equal, QStringLiteral("=")))->at(7800, 960, 735, 615).back(0x00FF8080);
    auto& less = (new CommandButton(&frame, step.less, QStringLiteral("<")))->at(7800, 1800, 735, 615).back(0x008080FF);
    auto& check = (new CommandButton(&frame, step.check, QStringLiteral("Проверить")))->at(2760, 1800, 3255, 615).back(0x0000FF00);

    // A sign button puts its own sign in the box, in place of whatever the box held.
    for (CommandButton* button : {&greater, &equal, &less})
        button->onClick([&box, button] { box.setText(button->caption()); });

    // The right sign leads on and takes the hint away; either other sign brings the hint;
    // any other text changes nothing.
    const QString right = QString::fromUtf8(step.rightSign);
    check.onClick([this, &frame, &box, right, next = step.next] {
        if (box.text() == right) {
            moveOn(&frame, next);
            hint_->hide();
        }
        if (box.text() != right && signs.contains(box.text()))
            hint_->show();
    });

    std::vector<QWidget*> order;
    for (Part part : step.tabOrder) {
        switch (part) {
        case SignBox: order.push_back(&box); break;
        case Check: order.push_back(&check); break;
        case Greater: order.push_back(&greater); break;
        case Equal: order.push_back(&equal); break;
        case Less: order.push_back(&less); break;
        }
    }
    return order;
}

QWidget* Form4::praise(const PraiseStep& step)
{
    auto& frame = stepFrame(step.frame, step.place.left, step.place.top, step.place.width, step.place.height);
    (new Image(&frame, step.picture, QStringLiteral("well-done"), Image::OwnSize))->at(1560, 1200, 5130, 1335);
    auto& more = (new CommandButton(&frame, step.more, QStringLiteral("Ещё")))->at(6480, 120, 2055, 615).back(0x0000FF00);
    more.onClick([this, &frame, next = step.next] { moveOn(&frame, next); });
    return &more;
}

void Form4::finalStep()
{
    auto& frame = stepFrame(final.frame, final.place.left, final.place.top, final.place.width, final.place.height);
    (new Image(&frame, final.picture, QStringLiteral("passed"), Image::OwnSize))->at(960, 120, 6360, 3090);
}

void Form4::moveOn(QWidget* from, const char* to)
{
    from->hide();
    findChild<Frame*>(QString::fromUtf8(to))->show();
    // The focus was on a control of the step just hidden, and nothing was shown to take
    // it; along the tab order the first control of the new step comes next. The final
    // step has none, and then no hidden button keeps the keys.
    if (QWidget* focused = focusWidget(); focused && !focused->isVisible() && !focusNextChild())
        focused->clearFocus();
}

} // namespace adventure

#include "moc_elves_comparisons.cpp"
