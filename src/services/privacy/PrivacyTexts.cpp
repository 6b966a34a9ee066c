/*
 * Holds the wording of the privacy dialogs in seven languages and finds the entry for a language
 * code. The table is a compile-time constant, so the lookup hands out references straight into it
 * and nothing has to be loaded first. Privacy.cpp looks up the device language whenever it opens a
 * dialog and passes the strings to the native alert, button labels included. What a button does is
 * decided there by its position and not by its words, so rewording a label here changes no action.
 */
#include "services/privacy/PrivacyTexts.h"

#include <algorithm>
#include <array>

namespace pelmora {

namespace {

// English has to stay first, because the lookup falls back on the front of this array. The size is
// written out: an eighth language does not compile until the 7 becomes 8, while a size above the
// number of entries compiles and leaves entries with null texts. The initialisers must follow the
// order in which PrivacyTexts declares its members. A text left out would be a null pointer and
// not the English words, since the fallback works on whole entries. In each language acceptMessage
// repeats the labels of the terms and policy buttons, so change them together.
constexpr std::array<PrivacyTexts, 7> TEXTS{{
    {
        .language = "en",
        .important = "Important",
        .confirm = "Confirm",
        .terms = "Terms & Conditions",
        .policy = "Privacy Policy",
        .settingsTitle = "Privacy Settings",
        .readPolicy = "Read Privacy Policy",
        .changeConsent = "Change/Revoke Consent",
        .consentTitle = "Personalized Ads",
        .personalizedAds = "Show personalized ads",
        .lessRelevantAds = "Show less relevant ads",
        .acceptMessage = "Please confirm that you're over the age of sixteen and have read, understood and accepted "
                         "Orvella's Terms & Conditions and Privacy Policy.",
        .updatedMessage = "Our Privacy Policy has been updated.",
        .settingsMessage = "Read our Privacy Policy or change or revoke your consent for personalized ads.",
        .consentMessage = "You can choose between personalized or less relevant ads. Details are in our Privacy "
                          "Policy. You can change your consent at any time.",
    },
    {
        .language = "nl",
        .important = "Belangrijk",
        .confirm = "Bevestigen",
        .terms = "Algemene voorwaarden",
        .policy = "Privacybeleid",
        .settingsTitle = "Privacy instellingen",
        .readPolicy = "Lees Privacybeleid",
        .changeConsent = "Toestemming wijzigen/intrekken",
        .consentTitle = "Gepersonaliseerde advertenties",
        .personalizedAds = "Toon gepersonaliseerde advertenties",
        .lessRelevantAds = "Toon minder relevante advertenties",
        .acceptMessage = "Bevestig dat je ouder bent dan zestien jaar en dat je de Algemene voorwaarden en het "
                         "Privacybeleid van Orvella hebt gelezen, begrepen en aanvaard.",
        .updatedMessage = "Ons Privacybeleid is bijgewerkt.",
        .settingsMessage =
            "Lees ons Privacybeleid, of wijzig je toestemming voor gepersonaliseerde advertenties of trek die in.",
        .consentMessage = "Je kunt kiezen tussen gepersonaliseerde en minder relevante advertenties. Meer informatie "
                          "staat in ons Privacybeleid. Je kunt je toestemming altijd wijzigen.",
    },
    {
        .language = "de",
        .important = "Wichtig",
        .confirm = "Bestätigen",
        .terms = "Allgemeinen Geschäftsbedingungen",
        .policy = "Datenschutzrichtlinie",
        .settingsTitle = "Datenschutzeinstellungen",
        .readPolicy = "Lesen Sie die Datenschutzrichtlinie",
        .changeConsent = "Zustimmung ändern/widerrufen",
        .consentTitle = "Personalisierte Werbung",
        .personalizedAds = "Personalisierte Werbung anzeigen",
        .lessRelevantAds = "Weniger relevante Werbung anzeigen",
        .acceptMessage =
            "Bitte bestätigen Sie, dass Sie über sechzehn Jahre alt sind und die Allgemeinen Geschäftsbedingungen und "
            "die Datenschutzrichtlinie von Orvella gelesen, verstanden und akzeptiert haben.",
        .updatedMessage = "Unsere Datenschutzrichtlinie wurde aktualisiert.",
        .settingsMessage = "Lesen Sie unsere Datenschutzrichtlinie oder ändern oder widerrufen Sie Ihre Zustimmung zu "
                           "personalisierter Werbung.",
        .consentMessage = "Sie können zwischen personalisierter und weniger relevanter Werbung wählen. Einzelheiten "
                          "stehen in unserer Datenschutzrichtlinie. Sie können Ihre Zustimmung jederzeit ändern.",
    },
    {
        .language = "fr",
        .important = "Important",
        .confirm = "Confirmer",
        .terms = "Conditions générales",
        .policy = "Politique de Confidentialité",
        .settingsTitle = "Paramètres de confidentialité",
        .readPolicy = "Lire la politique de confidentialité",
        .changeConsent = "Modifier/révoquer le consentement",
        .consentTitle = "Annonces personnalisées",
        .personalizedAds = "Afficher les annonces personnalisées",
        .lessRelevantAds = "Afficher les annonces moins pertinentes",
        .acceptMessage = "Veuillez confirmer que vous avez plus de seize ans et que vous avez lu, compris et accepté "
                         "les Conditions générales et la Politique de Confidentialité d'Orvella.",
        .updatedMessage = "Notre Politique de Confidentialité a été mise à jour.",
        .settingsMessage = "Lisez notre Politique de Confidentialité, ou modifiez ou révoquez votre consentement aux "
                           "annonces personnalisées.",
        .consentMessage =
            "Vous pouvez choisir entre des annonces personnalisées ou moins pertinentes. Les détails figurent dans "
            "notre Politique de Confidentialité. Vous pouvez modifier votre consentement à tout moment.",
    },
    {
        .language = "es",
        .important = "Importante",
        .confirm = "Confirmar",
        .terms = "Términos y condiciones",
        .policy = "Política de privacidad",
        .settingsTitle = "Configuración de privacidad",
        .readPolicy = "Lea la política de privacidad",
        .changeConsent = "Cambiar/revocar consentimiento",
        .consentTitle = "Anuncios personalizados",
        .personalizedAds = "Mostrar anuncios personalizados",
        .lessRelevantAds = "Mostrar anuncios menos relevantes",
        .acceptMessage = "Confirme que tiene más de dieciséis años y que ha leído, comprendido y aceptado los Términos "
                         "y condiciones y la Política de privacidad de Orvella.",
        .updatedMessage = "Nuestra Política de privacidad se ha actualizado.",
        .settingsMessage = "Lea nuestra Política de privacidad, o cambie o revoque su consentimiento para los anuncios "
                           "personalizados.",
        .consentMessage = "Puede elegir entre anuncios personalizados o menos relevantes. Encontrará los detalles en "
                          "nuestra Política de privacidad. Puede cambiar su consentimiento en cualquier momento.",
    },
    {
        .language = "pt",
        .important = "Importante",
        .confirm = "Confirme",
        .terms = "Termos e Condições",
        .policy = "Política de Privacidade",
        .settingsTitle = "Configurações de privacidade",
        .readPolicy = "Leia a Política de Privacidade",
        .changeConsent = "Alterar/revogar consentimento",
        .consentTitle = "Anúncios personalizados",
        .personalizedAds = "Mostrar anúncios personalizados",
        .lessRelevantAds = "Mostrar anúncios menos relevantes",
        .acceptMessage = "Confirme que tem mais de dezesseis anos e que leu, compreendeu e aceitou os Termos e "
                         "Condições e a Política de Privacidade da Orvella.",
        .updatedMessage = "A nossa Política de Privacidade foi atualizada.",
        .settingsMessage = "Leia a nossa Política de Privacidade, ou altere ou revogue o seu consentimento para "
                           "anúncios personalizados.",
        .consentMessage = "Pode escolher entre anúncios personalizados ou menos relevantes. Os detalhes estão na nossa "
                          "Política de Privacidade. Pode alterar o seu consentimento a qualquer momento.",
    },
    {
        .language = "it",
        .important = "Importante",
        .confirm = "Confermare",
        .terms = "Termini e condizioni",
        .policy = "Informativa sulla privacy",
        .settingsTitle = "Impostazioni della privacy",
        .readPolicy = "Leggi l'informativa sulla privacy",
        .changeConsent = "Modifica/Revoca consenso",
        .consentTitle = "Annunci personalizzati",
        .personalizedAds = "Mostra annunci personalizzati",
        .lessRelevantAds = "Mostra annunci meno pertinenti",
        .acceptMessage = "Conferma di avere più di sedici anni e di aver letto, compreso e accettato i Termini e "
                         "condizioni e l'Informativa sulla privacy di Orvella.",
        .updatedMessage = "La nostra Informativa sulla privacy è stata aggiornata.",
        .settingsMessage = "Leggi la nostra Informativa sulla privacy, oppure modifica o revoca il tuo consenso agli "
                           "annunci personalizzati.",
        .consentMessage = "Puoi scegliere tra annunci personalizzati o meno pertinenti. I dettagli sono nella nostra "
                          "Informativa sulla privacy. Puoi modificare il tuo consenso in qualsiasi momento.",
    },
}};

} // namespace

// The argument must be the bare lower-case code that the table uses: "de" finds German, while "DE"
// or "de-AT" matches nothing and gives English. It is only compared and not kept, so it may view a
// temporary string. The returned reference points into the static table and stays valid for as
// long as the program runs, so a caller may hold it without copying. There is no null result to
// check for.
const PrivacyTexts& PrivacyTexts::of(std::string_view language) {
    // The projection makes the search compare the language member of an entry with the argument,
    // as PrivacyTexts itself has no equality operator. Both sides are string views, so characters
    // are compared and not pointers. The search runs from the front and stops at the first match:
    // "nl" ends at the second entry and "it" at the seventh. If a language stood in the table
    // twice, the later entry would never be reached. Apart from English, the order of the entries
    // does not matter.
    const auto found = std::ranges::find(TEXTS, language, &PrivacyTexts::language);
    // The end iterator points past the last entry, so it must be tested before it is dereferenced.
    // For "ja" the search passes seven entries without a match and the first one, English, is
    // returned. Both branches name an entry of the table itself, so no temporary is created that
    // would leave the reference dangling.
    return found != TEXTS.end() ? *found : TEXTS.front();
}

} // namespace pelmora
