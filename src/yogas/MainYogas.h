// SPDX-License-Identifier: GPL-3.0-or-later
// The main list of yoga rules of the Yogas page, tested in a fixed order on one chart; each
// rule that holds is reported at once.
#pragma once

#include <QString>
#include <array>

#include "yogas/YogaSink.h"

class clsPlanets;

namespace CheckYogas {

struct ChartFacts;

// The rules' keys in the order of the list: rules 1 to 71 at index rule - 1, then the Raja-yoga
// classes with their rules 77 to 83, 84 to 86, 88 and 89, and 91 to 95 (each under its class's
// heading key), then the Maha yoga.
inline constexpr std::array<YogaKeys, 89> kMainYogaKeys = {{
    {"Gajkeshari", "Gajakeshari"},
    {"Amala", "Amala"},
    {"Chandradhi", "Chandradhi"},
    {"Lagnadhi", "Lagnadhi"},
    {"Vasumati", "Vasumati"},
    {"Ruchaka", "Ruchaka"},
    {"Bhadra", "Bhadra"},
    {"Hamsa", "Hamsa"},
    {"Malavya", "Malavya"},
    {"Shasha", "Shasha"},
    {"Shakata", "Shakata"},
    {"Kemadruma", "Kemadruma"},
    {"DainyaYoga", "DainyaYoga"},
    {"KhalaYoga", "KhalaYoga"},
    {"HarshaYoga", "HarshaYoga"},
    {"SaralaYoga", "SaralaYoga"},
    {"VimalYoga", "VimalaYoga"},
    {"VipreetRajaYoga", "VipreetaRajaYoga"},
    {"BudhAditya", "BudhAditya"},
    {"VidyaYoga", "VidyaYoga"},
    {"KahalaYoga", "Kahala"},
    {"ChandraMangala", "ChandraMangalaYoga"},
    {"GuruMangala", "GuruMangalaYoga"},
    {"Jeeva", "JeevaYoga"},
    {"Ubhaychari", "UbhaychariYoga"},
    {"SubhavesiYoga", "SubhavesiYoga"},
    {"SubhavasiYoga", "SubhavasiYoga"},
    {"Sunapha", "SunaphaYoga"},  // 28
    {"Anapha", "AnaphaYoga"},
    {"Pravrajya", "Pravrajya"},
    {"Samudra", "Samudra"},
    {"Kuldeepaka", "Kuldeepaka"},
    {"Anivahuppu", "AnivaHuppu"},
    {"Bhagya", "BhagyaYoga"},
    {"Koorma", "KoormaYoga"},
    {"Kusuma", "KusumaYoga"},
    {"Kusuma", "KusumaYoga"},
    {"NabhiYoga", "NabhiYoga"},
    {"Kankandanda", "KankandandaYoga"},
    {"Ishtbala", "IshtbalaYoga"},
    {"Mooshala", "MooshalaYoga"},
    {"Kulshreshtha", "KulshreshthaYoga"},
    {"Ashtlakshmi", "AshtlakshamiYoga"},
    {"Pradhana", "PradhanaYoga"},
    {"Arishta", "ArishtaYoga"},
    {"AkhandaSamrajya", "AkhandaSamrajya"},
    {"LakshmiYoga", "LakshmiYoga"},
    {"Gouri", "GouriYoga"},
    {"Chatussgara", "Chatussagara"},
    {"Srikanta", "SrikantaYoga"},
    {"Srinath", "SrinathYoga"},  // 51
    {"Saraswati", "SaraswatiYoga"},
    {"Pushkala", "PushkalaYoga"},
    {"Viranchi", "ViranchiYoga"},
    {"GuruChandala", "GuruchandalaYoga"},
    {"Kalasarpa", "KalsarpaYoga"},
    {"Kalamrit", "Kalamrita"},
    {"Bhandana", "BandhanaYoga"},
    {"Meerati", "MeeratiYoga"},
    {"Narpat", "NarpatYoga"},
    {"Abdhuta", "Abadhuta"},
    {"Garuda", "Garuda"},
    {"Siva", "SivaYoga"},
    {"Durgesh", "DurgeshaYoga"},
    {"SubhaKartari", "ShubhaKartari"},
    {"Papakartari", "PapaKartari"},
    {"Chandala", "ChandalaYoga"},
    {"Kulpamsala", "Kulpamsala"},
    {"Mlechchha", "MlechchhaYoga"},
    {"Dharmakarma", "DharmaKarmaYoga"},
    {"Simhasan", "SimhasanYoga"},  // 71
    {"RajaNo1", "RajaYoga77"},
    {"RajaNo1", "RajaYoga78"},
    {"RajaNo1", "RajaYoga79"},
    {"RajaNo1", "RajaYoga80"},
    {"RajaNo1", "RajaYoga81"},
    {"RajaNo1", "RajaYoga82"},
    {"RajaNo1", "RajaYoga83"},
    {"Raja2nd", "RajaYoga84"},
    {"Raja2nd", "RajaYoga85"},
    {"Raja2nd", "RajaYoga86"},
    {"RajaAve", "RajaYoga88"},
    {"RajaAve", "RajaYoga89"},
    {"RajaMode", "RajaYoga91"},
    {"RajaMode", "RajaYoga92"},
    {"RajaMode", "RajaYoga93"},
    {"RajaMode", "RajaYoga94"},
    {"RajaMode", "RajaYoga95"},
    {"MahaYoga", "MahaYoga"},
}};

// Sets the sign facts, tests rules 1 to 71 in order, then the Raja-yoga classes and the Maha
// yoga. A Raja-yoga class that reports stores "NOMORE" in the marker (the last class never
// does), and the classes after the first test nothing while it holds text. The house lords
// the rules write stay in `facts` for the engines that run after this one.
void CheckMainYogas(const clsPlanets& chart, ChartFacts& facts, QString& rajaYogaMarker, YogaSink& sink);

}  // namespace CheckYogas
