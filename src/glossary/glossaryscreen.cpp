#include "glossaryscreen.h"

#include "wordlist.h"

#include "base/assetpath.h"
#include "base/messages.h"
#include "controls/listbox.h"
#include "controls/simplecombo.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const QString WordsControl = QStringLiteral("cboZoek");
const QString MeaningsControl = QStringLiteral("lstKolom2");
const QString MeaningBox = QStringLiteral("txtZoek1");
const QString SearchButton = QStringLiteral("cmdZoek");
const QStringList Prompt = {QStringLiteral("lblZoek"), QStringLiteral("lblZoek2")};

// A meaning is one line for a child; a longer one is shown cut short, so that a broken
// word list with a line of megabytes cannot stall the screen.
constexpr qsizetype LongestMeaningShown = 4000;

} // namespace

SimpleCombo *GlossaryScreen::words() const
{
    return controlAs<SimpleCombo>(WordsControl);
}

ListBox *GlossaryScreen::meanings() const
{
    return controlAs<ListBox>(MeaningsControl);
}

void GlossaryScreen::loadStep()
{
    Screen::loadStep();
    if (!words() || !meanings())
        return;
    nameParts();
    readWordList();
    connect(words(), &SimpleCombo::textChanged, this, [this] { typingChanged(); });
    connect(words(), &SimpleCombo::entryChosen, this, [this](int row) { wordChosen(row); });
    connect(words(), &SimpleCombo::returnPressed, this, [this] { lookUpTypedWord(); });
    words()->setFocus();
}

void GlossaryScreen::nameParts()
{
    // Screen readers name the three parts a child works with.
    words()->typingLine()->setAccessibleName(tr("Typ een woord"));
    words()->list()->setAccessibleName(tr("Woordenlijst"));
    if (QWidget *box = control(MeaningBox))
        box->setAccessibleName(tr("Uitleg"));
}

void GlossaryScreen::languageChanged()
{
    if (!words() || !meanings())
        return;
    // The language's own word list, from its start: a word of the other list means nothing here.
    nameParts();
    words()->typingLine()->clear();
    typingChanged();
    readWordList();
}

void GlossaryScreen::readWordList()
{
    const ControlDefinition *definition = this->definition().control(WordsControl);
    const QString file = definition->json.value(QStringLiteral("file")).toString();
    const bool current = definition->json.value(QStringLiteral("root")).toString() == QLatin1String("current");
    const QString path = current ? m_context.paths.inCurrent({file}) : m_context.paths.underProgram({file});
    const WordList list = WordList::read(path);
    words()->setEntries(list.words());
    meanings()->setEntries(list.meanings());
    if (list.status() == WordList::Status::Read)
        return;
    const QString why = list.status() == WordList::Status::Missing
                            ? tr("Het bestand ontbreekt.")
                            : tr("Het bestand kan niet gelezen worden.");
    m_context.messages.show(Messages::Icon::Error, QString(),
                            Messages::joinLines({tr("De woordenlijst kan niet geopend worden:"),
                                                 QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), QString(),
                                                 tr("%1 De lijst blijft leeg; het programma gaat gewoon verder.").arg(why)}));
}

void GlossaryScreen::clicked(const QString &control)
{
    if (control == SearchButton)
        showMeaning();
    else
        Screen::clicked(control);
}

void GlossaryScreen::typingChanged()
{
    if (auto *box = controlAs<QPlainTextEdit>(MeaningBox)) {
        box->clear();
        box->hide();
    }
    for (const QString &name : Prompt)
        if (QWidget *label = control(name))
            label->hide();
    if (QWidget *button = control(SearchButton)) {
        button->setEnabled(false);
        button->hide();
    }
}

void GlossaryScreen::wordChosen(int row)
{
    meanings()->setCurrentRow(row);
    QString meaning = meanings()->entry(row);
    if (meaning.size() > LongestMeaningShown)
        meaning = meaning.first(LongestMeaningShown) + QChar(0x2026);
    if (auto *box = controlAs<QPlainTextEdit>(MeaningBox)) {
        box->setPlainText(meaning);
    }
    for (const QString &name : Prompt)
        if (QWidget *label = control(name))
            label->show();
    if (QWidget *button = control(SearchButton)) {
        button->setEnabled(true);
        button->show();
    }
    if (!meaning.isEmpty())
        return;
    m_context.messages.show(Messages::Icon::Warning, tr("Sorry vriendje !"),
                            tr("Er is blijkbaar iets niet in orde ! Klik even op de knop 'HELP MIJ' om te "
                               "kijken wat het probleem kan zijn ! "));
    if (isClosed())
        return;
    QLineEdit *line = words()->typingLine();
    // Emptying the typing line is a text change; a word that was itself empty left the
    // line empty already, and the screen still goes back to nothing chosen.
    if (line->text().isEmpty())
        typingChanged();
    else
        line->clear();
    words()->setFocus();
}

void GlossaryScreen::lookUpTypedWord()
{
    // Enter does what "ZOEKEN" does once the button is there to press; before that it first
    // chooses the word that typing has marked.
    QWidget *button = control(SearchButton);
    const auto canSearch = [button] { return button && button->isVisible() && button->isEnabled(); };
    if (canSearch() || words()->chooseMarked()) {
        if (!isClosed() && canSearch())
            clickControl(SearchButton);
        return;
    }
    const QString typed = words()->typingLine()->text().trimmed();
    if (typed.isEmpty())
        return;
    m_context.messages.show(Messages::Icon::Information, tr("Niet gevonden"),
                            Messages::joinLines({tr("Het woord \"%1\" staat niet in de woordenlijst.").arg(typed),
                                                 tr("Kijk of je het goed getypt hebt, of kies een woord uit de lijst.")}));
    if (!isClosed())
        words()->setFocus();
}

QList<PageTextItem> GlossaryScreen::textToReadAloud() const
{
    const QString word = words() ? words()->typingLine()->text().simplified() : QString();
    if (word.isEmpty())
        return PageText::of(*this);
    QList<PageTextItem> items{{PageTextItem::Kind::Title, word, WordsControl, words()}};
    auto *box = controlAs<QPlainTextEdit>(MeaningBox);
    if (box && box->isVisibleTo(area()) && !box->toPlainText().trimmed().isEmpty())
        items.append({PageTextItem::Kind::Paragraph, box->toPlainText().simplified(), MeaningBox, box});
    return items;
}

void GlossaryScreen::showMeaning()
{
    auto *box = controlAs<QPlainTextEdit>(MeaningBox);
    if (!box)
        return;
    box->show();
    // The keyboard goes to the meaning, which a screen reader then reads out, once, as the
    // box's text (no description beside it); Shift+Tab leads back to the list.
    box->setFocusPolicy(Qt::StrongFocus);
    box->setFocus(Qt::OtherFocusReason);
}
