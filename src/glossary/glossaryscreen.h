#pragma once

#include "framework/readaloudsource.h"
#include "framework/screen.h"

class ListBox;
class SimpleCombo;

// The glossary: a word list whose words the child looks up by typing their first letters
// or by picking them, with the meaning of the chosen word shown on request. It reads its
// word list when it loads; shown again without having been closed, it keeps its state.
class GlossaryScreen : public Screen, public ReadAloudSource
{
    Q_OBJECT
public:
    using Screen::Screen;

    // Read aloud: the chosen word and, once shown, its meaning; the page's text while no
    // word is chosen.
    QList<PageTextItem> textToReadAloud() const override;

protected:
    void loadStep() override;
    void clicked(const QString &control) override;
    void languageChanged() override;

private:
    void nameParts();
    void readWordList();
    void typingChanged();
    void wordChosen(int row);
    // Enter in the typing line: the meaning of the marked word, or a word that there is none.
    void lookUpTypedWord();
    void showMeaning();

    SimpleCombo *words() const;
    ListBox *meanings() const;
};
