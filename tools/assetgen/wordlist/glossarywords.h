#pragma once

class RecipeBook;

// The glossary's word list (recipe "wordlist", see WordListBuilder), made from a source
// text in the repository. In another language each entry comes from the language's word
// list catalogue: context "wordlist", the Dutch word as key, the Dutch line as source.
class GlossaryWords
{
public:
    static void addTo(RecipeBook &book);
};
