/*
 * Checks the choice of language by code and the completeness of the texts in each language. It
 * also pins down how keys relate: a world's title sits 45 places after its label, and the banner
 * is built from the title given to `montaTextos`.
 */
#include "texts/textos.h"

#include <gtest/gtest.h>

namespace {

TEST(Texts, OnlyTheExactCodesLeaveEnglish) {
    EXPECT_EQ(linguaDoCodigo("pt"), Lingua::pt);
    EXPECT_EQ(linguaDoCodigo("es"), Lingua::es);
    for (const char* code : {"en", "", "PT", "ES", "pt_BR", "fr"})
        EXPECT_EQ(linguaDoCodigo(code), Lingua::en) << code;
}

TEST(Texts, EveryKeyHoldsATextInEveryLanguage) {
    for (const Lingua lingua : {Lingua::pt, Lingua::es, Lingua::en}) {
        const Textos textos = montaTextos(lingua, 1);
        // Key 111 is a gap in the numbering and must throw, so the loop below passes over it.
        EXPECT_THROW(textos[111], std::out_of_range);
        for (int key = 1; key <= 125; ++key) {
            if (key == 111) continue;
            EXPECT_NE(textos[key], "") << key;
        }
    }
}

TEST(Texts, ATitleIsItsWorldsLabelButForThePortugueseMusicWorlds) {
    for (const Lingua lingua : {Lingua::pt, Lingua::es, Lingua::en}) {
        const Textos textos = montaTextos(lingua, 1);
        for (int label = 2; label <= 25; ++label) {
            // Label 2 is compared with title 47. In Portuguese, labels 24 and 25 must differ from
            // titles 69 and 70.
            EXPECT_EQ(textos[label] != textos[label + 45], lingua == Lingua::pt && label >= 24) << label;
        }
    }
}

TEST(Texts, TheCompletedBannerNamesTheWorldInPlay) {
    const auto banner = [](Lingua lingua, int title) {
        return montaTextos(lingua, title)[texto::kMundoConcluido];
    };
    EXPECT_EQ(banner(Lingua::en, texto::kTreinamento), "World Training Completed.");
    EXPECT_EQ(banner(Lingua::pt, 69), "Mundo Notas Musicais I Concluído.");
    // The line break and indentation inside the title are carried into the banner unchanged.
    EXPECT_EQ(banner(Lingua::es, 122), "El Mundo Copa del Mundo\n        Rusia concluido.");
}

}  // namespace
