// The window in the language of the session, started the way the program starts it. Run once per
// language with LC_ALL set: it picks the language, the dates, and the font Qt takes for them.

#include "app/window/form1.h"
#include "app/window/status_line.h"
#include "app/words/translations.h"
#include "toolkit/chart_area.h"
#include "toolkit/date_order.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

#include <map>
#include <memory>

using app::Form1;
using app::Translations;
using app::widestStatusLines;
using toolkit::ChartArea;
using toolkit::LocaleDateText;

namespace {

// What each session (LC_ALL, and LANGUAGE after a bar) must bring; English and C bring nothing
// at all, C not even with a LANGUAGE, as with gettext.
const std::map<QString, QString> ExpectedLanguage{
    {"en_US", ""},      {"C", ""},          {"C|de", ""},       {"de_DE", "de_DE"},
    {"fr_FR", "fr_FR"}, {"es_ES", "es_ES"}, {"ja_JP", "ja_JP"}, {"zh_CN", "zh_CN"}};

const QStringList EnglishContextMenu{"&Undo",  "&Redo",  "Cu&t",      "&Copy",
                                     "&Paste", "Delete", "Select All"};

// Every text of the window a person reads or a screen reader speaks, by widget and kind.
std::map<QString, QString> textsOf(const QWidget& form) {
    std::map<QString, QString> texts;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (const auto* label = qobject_cast<const QLabel*>(widget);
            label != nullptr && !label->text().isEmpty())
            texts[name + " text"] = label->text();
        if (const auto* button = qobject_cast<const QPushButton*>(widget))
            texts[name + " text"] = button->text();
        if (const auto* box = qobject_cast<const QLineEdit*>(widget))
            texts[name + " text"] = box->text();
        if (!widget->accessibleName().isEmpty())
            texts[name + " accessible name"] = widget->accessibleName();
        if (!widget->accessibleDescription().isEmpty())
            texts[name + " accessible description"] = widget->accessibleDescription();
        if (!widget->toolTip().isEmpty())
            texts[name + " tool tip"] = widget->toolTip();
        // A menu's entries are looked up under their class's name, namespace and all: a class
        // moved into a namespace loses them unless its translations move with it.
        const QList<QAction*> actions = widget->actions();
        for (qsizetype i = 0; i < actions.size(); ++i)
            texts[name + " action " + QString::number(i)] = actions[i]->text();
    }
    return texts;
}

// The reasons the boxes give for a date that is no date and for dates out of order.
std::map<QString, QString> reasonsOf(Form1& form) {
    const struct {
        const char* birth;
        const char* start;
        const char* end;
        const char* marked;
    } mistakes[] = {{"no date", "1998-01-01", "1998-01-31", "Bday"},
                    {"1998-02-01", "1998-01-01", "1998-01-31", "Sday"},
                    {"1960-03-15", "1998-02-01", "1998-01-31", "Eday"}};
    std::map<QString, QString> reasons;
    for (const auto& mistake : mistakes) {
        form.findChild<QLineEdit*>("Bday")->setText(mistake.birth);
        form.findChild<QLineEdit*>("Sday")->setText(mistake.start);
        form.findChild<QLineEdit*>("Eday")->setText(mistake.end);
        QTest::mouseClick(form.findChild<QPushButton*>("Calculate"), Qt::LeftButton);
        reasons[mistake.marked] = form.findChild<QLineEdit*>(mistake.marked)->toolTip();
    }
    return reasons;
}

QStringList contextMenuTexts(QLineEdit* box) {
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    return texts;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void speaksTheSessionLanguage();
    void noTextIsLeftInEnglish();
    void reasonsSpeakTheWindowsLanguage();
    void contextMenuSpeaksTheWindowsLanguage();
    void everyTextFitsAtTheDefaultFont();

private:
    QString m_session;
    std::map<QString, QString> m_english;
    std::map<QString, QString> m_englishReasons;
    std::unique_ptr<Translations> m_translations;
    std::unique_ptr<Form1> m_form;
};

void TranslationsTest::initTestCase() {
    m_session = QString::fromLocal8Bit(qgetenv("LC_ALL")).section(QLatin1Char('.'), 0, 0);
    if (const QByteArray language = qgetenv("LANGUAGE"); !language.isEmpty())
        m_session += QLatin1Char('|') + QString::fromLocal8Bit(language);
    QVERIFY2(ExpectedLanguage.contains(m_session), qPrintable("no expectations for " + m_session));
    {
        Form1 english(QLocale::system());
        m_english = textsOf(english);
        m_englishReasons = reasonsOf(english);
    }
    m_translations = std::make_unique<Translations>(Translations::userLocale());
    m_form = std::make_unique<Form1>(QLocale::system());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TranslationsTest::speaksTheSessionLanguage() {
    QCOMPARE(m_translations->language(), ExpectedLanguage.at(m_session));
}

void TranslationsTest::noTextIsLeftInEnglish() {
    const auto texts = textsOf(*m_form);
    QCOMPARE(texts.size(), m_english.size());
    for (const auto& [what, english] : m_english) {
        if (m_translations->language().isEmpty())
            QCOMPARE(texts.at(what), english); // English and C: exactly as always
        else
            QVERIFY2(texts.at(what) != english, qPrintable(what + ": " + english));
    }
}

void TranslationsTest::reasonsSpeakTheWindowsLanguage() {
    Form1 form(QLocale::system());
    const auto reasons = reasonsOf(form);
    QCOMPARE(reasons.size(), m_englishReasons.size());
    for (const auto& [box, english] : m_englishReasons) {
        QVERIFY2(!english.isEmpty(), qPrintable(box));
        if (m_translations->language().isEmpty())
            QCOMPARE(reasons.at(box), english);
        else
            QVERIFY2(reasons.at(box) != english, qPrintable(box + ": " + english));
    }
}

void TranslationsTest::contextMenuSpeaksTheWindowsLanguage() {
    const QStringList texts = contextMenuTexts(m_form->findChild<QLineEdit*>("Bday"));
    QCOMPARE(texts.size(), EnglishContextMenu.size());
    const bool english = m_translations->language().isEmpty();
    QCOMPARE(m_translations->hasQtTexts(), !english);
    for (int i = 0; i < texts.size(); ++i) {
        if (english)
            QCOMPARE(texts[i], EnglishContextMenu[i]);
        else
            QVERIFY2(texts[i] != EnglishContextMenu[i], qPrintable(texts[i]));
    }
}

// Shorter wordings, not a smaller font: the window must keep the default font in every language
// and still show every text whole, the status line's widest readings included.
void TranslationsTest::everyTextFitsAtTheDefaultFont() {
    Form1& form = *m_form;
    const QFontMetrics metrics{QApplication::font()};

    // A chart whose labels carry two-digit days and months, and a readout.
    form.findChild<QLineEdit*>("Bday")->setText("1960-03-15");
    form.findChild<QLineEdit*>("Sday")->setText("1998-09-28");
    form.findChild<QLineEdit*>("Eday")->setText("1998-12-31");
    QTest::mouseClick(form.findChild<QPushButton*>("Calculate"), Qt::LeftButton);
    QVERIFY(!form.findChild<QLabel*>("Label(11)")->text().isEmpty());
    const auto* graph = form.findChild<ChartArea*>("Graph");
    QTest::mouseMove(form.windowHandle(), graph->geometry().topLeft() + QPoint(50, 200));
    QVERIFY(!form.findChild<QLabel*>("Where")->text().isEmpty());

    const auto fits = [&](const QString& text, const QRect& room, const QString& what) {
        QVERIFY2(metrics.horizontalAdvance(text) <= room.width() &&
                     metrics.height() <= room.height(),
                 qPrintable(QStringLiteral("%1 \"%2\": %3 px in %4")
                                .arg(what, text)
                                .arg(metrics.horizontalAdvance(text))
                                .arg(room.width())));
    };
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        fits(label->text(), label->contentsRect().adjusted(label->indent(), 0, 0, 0),
             label->objectName());
    }
    for (const QLineEdit* box : form.findChildren<QLineEdit*>()) {
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        // QLineEdit keeps two pixels between its frame and the text.
        fits(box->text(), box->rect().adjusted(frame + 2, frame, -frame - 2, -frame),
             box->objectName());
    }
    const auto* button = form.findChild<QPushButton*>("Calculate");
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.features = QStyleOptionButton::DefaultButton;
    fits(button->text(),
         button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button),
         button->objectName());

    // The widest status lines, readouts and reasons, as the window sizes its font on them.
    const auto* where = form.findChild<QLabel*>("Where");
    const QLocale locale = QLocale::system();
    for (const QString& text :
         widestStatusLines(LocaleDateText(locale), toolkit::dates::DateOrder(locale), form.statusWords()))
        fits(text, where->contentsRect().adjusted(where->indent(), 0, 0, 0), "Where");
    // The reasons as the boxes give them, which stand in the status line while their box has
    // the focus.
    for (const auto& [box, reason] : reasonsOf(form))
        fits(reason, where->contentsRect().adjusted(where->indent(), 0, 0, 0), "Where, " + box);
    QCOMPARE(form.font().pointSizeF(), QApplication::font().pointSizeF());
}

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
