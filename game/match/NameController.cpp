/*
 * Builds made-up names by joining randomly drawn consonant and vowel pieces and sometimes adding
 * an ending. A fresh NameBuilder makes each name: it draws a syllable limit, adds syllables until
 * the length test stops it, then picks the ending and capitalises. One seeded generator supplies
 * all the draws, so a seed gives the same name again only while the lists, thresholds and order of
 * draws stay as they are. Without an explicit seed, one comes from a replaceable source shared by
 * all callers.
 */
#include "game/match/NameController.h"

#include <random>
#include <regex>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"

namespace hushvale {
namespace {

// Repeated pieces weight the draw.
constexpr std::string_view kVowels =
    "a,a,a,a,a,e,e,e,e,e,e,e,e,e,e,e,i,i,i,o,o,o,u,y,ee,ee,ea,ea,ey,eau,eigh,oa,oo,ou,ough,ay";
constexpr std::string_view kConsonantsA = "s,s,s,s,t,t,t,t,t,n,n,r,l,d,sm,sl,sh,sh,th,th,th";
constexpr std::string_view kConsonantsB = "sh,sh,st,st,b,c,f,g,h,k,l,m,p,p,ph,wh";
constexpr std::string_view kInnerConsonants = "x,ss,ss,ch,ch,ck,ck,dd,kn,rt,gh,mm,nd,nd,nn,pp,ps,tt,ff,rr,rk,mp,ll";
constexpr std::string_view kRareConsonants = "j,j,j,v,v,w,w,w,z,qu,qu";
// Six of the ten entries are 2, three are 3 and one is 4. The number drawn is an upper limit,
// since ShouldStop can end the loop sooner.
constexpr int kSyllableCounts[] = {2, 2, 2, 2, 2, 2, 3, 3, 3, 4};

constexpr int kPerMille = 1000;
constexpr int kCommonConsonantBelow = 775;
constexpr int kInnerConsonantBelow = 875;
constexpr int kOtherConsonantBelow = 985;
constexpr size_t kShortName = 5;
constexpr size_t kMediumName = 7;
constexpr int kStopAfterShort = 800;
constexpr int kStopAfterMedium = 950;
constexpr int kShortEndingBonus = 10;
constexpr int kLongEndingPenalty = -25;
constexpr int kNoEndingBelow = 400;
constexpr int kEndingALast = 774;
constexpr int kEndingBLast = 824;
constexpr int kSkiBelow = 840;
constexpr int kSonBelow = 860;
constexpr size_t kMcAtMost = 4;

// Even an empty list gives one empty piece, so the result is never empty and Pick has something to
// draw.
std::vector<std::string> Split(std::string_view list) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t comma = list.find(',', start);
        const size_t end = comma == std::string_view::npos ? list.size() : comma;
        pieces.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

struct Pieces {
    std::vector<std::string> vowels = Split(kVowels);
    std::vector<std::string> a = Split(kConsonantsA);
    std::vector<std::string> b = Split(kConsonantsB);
    std::vector<std::string> c = Split(kInnerConsonants);
    std::vector<std::string> d = Split(kRareConsonants);
};

const Pieces& AllPieces() {
    static const Pieces pieces;
    return pieces;
}

std::function<uint64_t()>& SeedSource() {
    static std::function<uint64_t()> source = [] {
        std::random_device device;
        return (static_cast<uint64_t>(device()) << 32) | device();
    };
    return source;
}

class NameBuilder final {
public:
    explicit NameBuilder(uint64_t seed) : m_random(seed) {}

    std::string Build() {
        const int syllables = kSyllableCounts[Draw(std::size(kSyllableCounts))];
        for (int i = 0; i < syllables; ++i) {
            AddSyllable(i);
            if (ShouldStop()) break;
        }
        return AddEnding();
    }

private:
    // Pick uses the result as an index, so Range has to leave out n itself.
    int Draw(size_t n) { return m_random.Range(0, static_cast<int>(n)); }
    const std::string& Pick(const std::vector<std::string>& list) { return list[static_cast<size_t>(Draw(list.size()))]; }

    void AddSyllable(int index) {
        const Pieces& p = AllPieces();
        const int c = Draw(kPerMille);
        const std::vector<std::string>* consonants = &p.d;
        // Inner consonants are kept from opening a name: a draw of 800 takes kConsonantsB for the
        // first syllable but kInnerConsonants for a later one.
        if (c < kCommonConsonantBelow) {
            consonants = &p.a;
        } else if (index > 0 && c < kInnerConsonantBelow) {
            consonants = &p.c;
        } else if (c < kOtherConsonantBelow) {
            consonants = &p.b;
        }
        m_name += Pick(*consonants);
        m_name += Pick(p.vowels);
    }

    bool ShouldStop() {
        // Below 5 letters only the syllable limit ends the name. At 5 or 6 a draw under 800 stops
        // it; from 7 a second draw follows, and past 7 letters it stops whatever that draw gives.
        if (m_name.size() < kShortName) return false;
        if (Draw(kPerMille) < kStopAfterShort) return true;
        if (m_name.size() < kMediumName) return false;
        if (Draw(kPerMille) < kStopAfterMedium) return true;
        return m_name.size() > kMediumName;
    }

    std::string AddEnding() {
        const Pieces& p = AllPieces();
        const int length = static_cast<int>(m_name.size());
        // Length shifts the odds: 5 letters with a draw of 380 reach 430 and get an ending, while
        // 8 letters with 500 fall to 300 and get none. From 7 letters on the sum is at most 999 -
        // 175 = 824, so the endings after kConsonantsB go to shorter names only.
        const int e = Draw(kPerMille) + length * (m_name.size() < kMediumName ? kShortEndingBonus : kLongEndingPenalty);
        if (e < kNoEndingBelow) {
            // no ending
        } else if (e <= kEndingALast) {
            m_name += Pick(p.a);
        } else if (e <= kEndingBLast) {
            m_name += Pick(p.b);
        } else if (e < kSkiBelow) {
            m_name += "ski";
        } else if (e < kSonBelow) {
            m_name += "son";
        } else if (TakesMc()) {
            return "Mc" + Capitalised(m_name);
        } else {
            m_name += "ez";
        }
        return Capitalised(m_name);
    }

    bool TakesMc() const {
        // Tested before any ending is added: "shase" matches through its final e, while "tough"
        // fails both tests and becomes "Toughez".
        static const std::regex kSoftEnd("(.+)(ay|e|ee|ea|oo)$");
        return std::regex_match(m_name, kSoftEnd) || m_name.size() <= kMcAtMost;
    }

    static std::string Capitalised(std::string name) {
        if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
        return name;
    }

    engine::Random m_random;
    std::string m_name;
};

}  // namespace

std::string NameController::GetEnglishName() { return GetEnglishName(SeedSource()()); }

std::string NameController::GetEnglishName(uint64_t seed) { return NameBuilder(seed).Build(); }

void NameController::SetSeedSource(std::function<uint64_t()> source) {
    // An empty function is ignored, so the stored source can always be called.
    if (source) SeedSource() = std::move(source);
}

}  // namespace hushvale
