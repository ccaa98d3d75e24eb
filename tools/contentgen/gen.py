#!/usr/bin/env python3
"""Writes the task sources content/*.tsv from the word lists below.

Derived columns (consonant patterns, syllables, length patterns, letter
positions, extra letters) are computed here so they always agree with the
words. Run: python3 tools/contentgen/gen.py  (from the source root).
"""
import os
import random
import re
import subprocess

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content')
rnd = random.Random(20261211)

VOWELS = set('aáäeéiíoóôuúyý')
LONG = set('áéíóúýôŕĺ')
PAIRS = ('ch', 'ia', 'ie', 'iu', 'dz', 'dž')
ALPHABET = list('aáäbcčdďeéfghiíjklĺľmnňoóôpqrŕsštťuúvwxyýzž')


def known_words(candidates):
    """The candidates the Slovak spelling dictionary knows."""
    out = subprocess.run(['hunspell', '-d', 'sk_SK', '-l', '-i', 'UTF-8'], input='\n'.join(candidates),
                         capture_output=True, text=True, check=True).stdout.split()
    return set(candidates) - set(out)


def units(word):
    out, i = [], 0
    while i < len(word):
        if word[i:i + 2] in PAIRS:
            out.append(word[i:i + 2]); i += 2
        else:
            out.append(word[i]); i += 1
    return out


def is_vowel_unit(u):
    return u[0].lower() in VOWELS


def consonant_pattern(word):
    return ''.join('-' if is_vowel_unit(u) else 'x' for u in units(word.lower()))


def length_pattern(syllables):
    res = ''
    for s in syllables:
        long_ = any(c in LONG for c in s) or any(p in s for p in ('ia', 'ie', 'iu'))
        res += '-' if long_ else '.'
    return res


def write(table, header, rows):
    with open(os.path.join(OUT, table + '.tsv'), 'w', encoding='utf-8') as f:
        f.write('\t'.join(header) + '\n')
        for i, r in enumerate(rows, 1):
            f.write('\t'.join([str(i)] + [str(x) for x in r]) + '\n')


# ---------------------------------------------------------------- exercise 1
EX1 = '''mama otec dom les pes mačka lopta auto vlak škola kniha ruka noha hlava
oko ucho nos voda ryba strom kvet slnko mesiac hviezda zima leto jar jeseň
sneh dážď more rieka hora lúka tráva jablko hruška slivka mlieko chlieb
maslo syr polievka stôl stolička okno dvere posteľ kabát čiapka topánky
babka dedo sestra brat kôň krava koza ovca sliepka kohút zajac líška medveď
vlk sova včela motýľ žaba lavica pero ceruzka taška
dvor plot brána cesta most vietor oblak dúha mesto dedina obchod chlapec dievča hračka bábika
kocka balón bicykel tanier lyžica hrnček pohár cukor med hrozno banán citrón mrkva zemiak
cibuľa uhorka koláč rožok vajce sveter šál sukňa košeľa zub prst brucho list kameň piesok
jazero potok kopec lopata vedro metla kľúč lampa zošit farba obraz vlajka bubon autobus
lietadlo loď traktor myš veverička jeleň ježko slimák mravec pavúk labuť hus kačka'''.split()
write('exam1', ['id', 'word'], [(w,) for w in EX1])

# ---------------------------------------------------------------- exercise 2
EX2 = '''mak dom les pes nos syr kôň sob lev rak sad bok luk dub
dve tri kto sme sny hra zlo dno tma kde pre psy
vlk krk krv hrb tŕň hlt mlč drž vrch trh srp krb chrt plch čln kĺb
park most list kosť vosk pult tank masť lesk dážď pôst test
vlak hrad stan pluh brat chlap hrach sneh klas zvon krok slon stôl kráľ vták
zrno srna vŕba prvé vlny slza hrdo tŕne vlna sklo hrdý vrchy
prst štrk krst hrsť skrz srsť stĺp trsť zvrch škrt
blesk trest stisk plášť brest zlosť drozd hvizd chvost plast
strom sklad stroj strach strop stred skrýš sprej smrad sklon splav
mrkva zrnko trpký srdce prsty zrnká strmý hrste vlhký krsty
sestra sestry pastva mastný kostra bystrý pestrý miestny kostry cestný
mama lopta škola auto voda ryba okno mesto ruka noha kniha jablko
kos pás dar hus sen vor dym med syn sud lak čaj háj máj hák šál sup lúč pán kôš sto dva zle hry
dnu pri hrá ste hosť golf rast pásť rásť piecť niesť liezť hrom mrak dvor kvet plot chlieb zvuk
hlas drak kruh zrná slzy hrdá tŕnie prvý vlčí srnec krčah prvák stráž slnko vlhká mlsný sprcha
hrdlo
kamarát zmrzlina bábika jahoda malina ceruzka lavica papuča korytnačka veverička žirafa koruna
kapusta zelenina telefón pomaranč stolička čokoláda klobúk plač hlad chlad prach kľúč zlý psí
kry trs'''.split()
EX2_CATS = ["x-x", "xx-", "xxx", "x-xx", "xx-x", "xxx-", "xxxx", "xx-xx", "xxx-x", "xxxx-",
            "x-xxx-"]
# Words added later, one line per pattern: xx-, xxx, x-xx, xxx-, xx-xx,
# xxx-x, xxxx-, x-xxx-. Their extra letters come from a generator of their
# own, so adding a word changes no other row of any table.
EX2_MORE = '''dni psia psie chce spia smie šla sní
kŕč vrh
text časť česť bozk jesť viesť tiecť púšť šesť film
prvá žltá žltý žlté srny trhy drží prší hrmí vrtí mlčí trhá
šport štart klásť pliesť triasť hrýzť vlasť
smrek strih vrták mrkať trhať vrtieť vlčiak mlčať držať vrčať chrbát krčiť hrkať vŕtať zdroj
brzda krtko srnka vlnka tvrdý tvrdá tvrdé mrzne mrkne hrnce strmá vlhké stĺpy mrkvy strčí
jablká čestný čestná lesklý lesklá pestrá pestré bystrá pastvy miestna cestná morský morská horský
ženský ženská mužský horská šestka'''.split()


def ex2_row(w, rng):
    cat = consonant_pattern(w)
    if cat not in EX2_CATS:
        cat = 'iné'
    have = {u.lower() for u in units(w)}
    pool = [c for c in ALPHABET if c not in w.lower() and c not in 'qwxĺŕ']
    d = len(have)
    added = ''.join(rng.sample(pool, max(0, 10 - d)))
    return (w, added, cat)


rows = [ex2_row(w, rnd) for w in EX2]
rows += [ex2_row(w, random.Random('exam2 ' + w)) for w in EX2_MORE]
write('exam2', ['id', 'word', 'added', 'category'], rows)

# ---------------------------------------------------------------- exercise 3
LOOK1 = {
    'b': 'd/p/q/h', 'd': 'b/p/q/a', 'p': 'b/d/q/g', 'q': 'p/d/b/g', 'm': 'n/w/u/r',
    'n': 'm/u/h/r', 'u': 'n/v/y/a', 'a': 'o/e/d/q', 'e': 'c/o/a/é', 'o': 'a/e/c/ô',
    'h': 'n/b/k/l', 'k': 'h/x/l/t', 'l': 'i/t/j/ľ', 'i': 'j/l/í/t', 't': 'f/l/ť/i',
    'f': 't/ŕ/l/j', 'v': 'y/u/w/r', 'y': 'v/u/ý/j', 'c': 'e/o/č/s', 's': 'z/š/c/e',
}
LOOK1U = {
    'B': 'D/P/R/E', 'D': 'B/O/P/Q', 'P': 'R/B/F/D', 'R': 'P/B/K/F', 'M': 'N/W/H/V',
    'N': 'M/H/Ň/Z', 'O': 'Q/C/D/G', 'E': 'F/B/É/L', 'F': 'E/P/T/R', 'H': 'N/M/K/A',
    'K': 'H/X/R/Ŕ', 'L': 'I/J/Ľ/T', 'T': 'F/I/Ť/L', 'U': 'V/O/Y/J', 'V': 'U/Y/W/N',
    'C': 'G/O/Č/Q', 'S': 'Z/Š/C/G', 'Z': 'S/Ž/N/X', 'A': 'H/V/Á/R', 'G': 'C/O/Q/S',
}
SWAP = {'b': 'dp', 'd': 'bp', 'p': 'bd', 'm': 'n', 'n': 'mu', 'u': 'n', 'a': 'oe',
        'o': 'ae', 'e': 'ao', 'l': 'tí', 't': 'lf', 'i': 'l', 'h': 'kn', 'k': 'h',
        'v': 'y', 'y': 'v', 's': 'z', 'z': 's', 'c': 'e', 'r': 'n', 'j': 'i'}
MULTI = {
    2: 'ba da pa bo do po mu nu mi ni le te ho ko vy sy du bu op ob ad ak'.split(),
    3: 'bod pod dub sob nos mak les pes dym vlk mol pán rak lúk hus kos'.split(),
    4: 'doba lipa bába deda mama nora lopa bude hody dome voda kolo'.split(),
    5: 'bodka lampa babka madlo pomoc budík dedko bobor domov kabát pekne'.split(),
}


def lookalikes(word):
    out = []
    for i, ch in enumerate(word):
        for rep in SWAP.get(ch, ''):
            alt = word[:i] + rep + word[i + 1:]
            if alt != word and alt not in out:
                out.append(alt)
    i = 0
    while len(out) < 3 and i + 1 < len(word):
        alt = word[:i] + word[i + 1] + word[i] + word[i + 2:]
        if alt != word and alt not in out:
            out.append(alt)
        i += 1
    return '/'.join(out[:6])


# Six look-alikes a letter; three rows a letter take four of them each,
# so a run of six screens of ten rows meets every letter with fresh company.
POOL1 = {
    'b': 'dpqhko', 'd': 'bpqaog', 'p': 'bdqgnr', 'q': 'pdbgoa', 'm': 'nwurhv', 'n': 'muhrva',
    'u': 'nvyaow', 'a': 'oedqcu', 'e': 'coaésg', 'o': 'aecôóq', 'h': 'nbklmd', 'k': 'hxltbf',
    'l': 'itjľíf', 'i': 'jlítľf', 't': 'flťijk', 'f': 'tŕljkť', 'v': 'yuwrýn', 'y': 'vuýjgx',
    'c': 'eočsag', 's': 'zšceox',
    'B': 'DPREHF', 'D': 'BOPQCG', 'P': 'RBFDKT', 'R': 'PBKFDH', 'M': 'NWHVAK', 'N': 'MHŇZVK',
    'O': 'QCDGÓÔ', 'E': 'FBÉLHZ', 'F': 'EPTRLI', 'H': 'NMKAEX', 'K': 'HXRŔYN', 'L': 'IJĽTĹE',
    'T': 'FIŤLYJ', 'U': 'VOYJÚW', 'V': 'UYWNÝX', 'C': 'GOČQÓS', 'S': 'ZŠCGOB', 'Z': 'SŽNXKM',
    'A': 'HVÁRÄK', 'G': 'COQSÓD',
}
rows = []
for start in range(3):
    for k, pool in POOL1.items():
        rows.append((k, '/'.join(pool[start:start + 4]), 1))


def look_patterns(n, consonants, vowels, count):
    """Letter groups of length n built of letters that are easily confused."""
    shapes = {2: 'cv', 3: 'cvc', 4: 'cvcv', 5: 'cvccv'}[n]
    out = list(dict.fromkeys(w[:n] for w in MULTI.get(n, []) if len(w) >= n))
    pool = ['']
    for kind in shapes:
        pool = [p + c for p in pool for c in (consonants if kind == 'c' else vowels)]
    rnd.shuffle(pool)
    for w in pool:
        if len(out) >= count:
            break
        if w not in out and not any(a in w for a in AVOID3):
            out.append(w)
    return out


AVOID3 = {'kok', 'kak', 'pič', 'hov', 'sra', 'kur', 'pic', 'jeb', 'prd', 'cur', 'ser', 'pop'}
for n in (2, 3, 4, 5):
    for w in look_patterns(n, 'bdpmnhkltv' if n == 2 else 'bdpmnhkl', 'aeiouy' if n == 2 else 'aeou', 60):
        rows.append((w, lookalikes(w), n))
write('exam3', ['id', 'word', 'added', 'category'], rows)

# ---------------------------------------------------------------- exercise 4
# group 1: two open syllables, 2: other two-syllable words, 3: three, 4: four+
EX4 = {
    '1': '''ma-ma ma-ky de-do vo-da ru-ka no-ha ko-za ry-ba ko-lo pe-ro so-va
    ži-to mu-cha ku-ra se-no lu-na pi-la vá-za ko-ne ru-že lo-de
    lú-ka bú-da dú-ha mo-re po-le ne-bo le-to zi-ma ka-ša li-pa''',
    '2': '''lop-ta pos-teľ ško-la čiap-ka tráv-nik kvet-ník mač-ka ses-tra
    hviez-da pap-rať mlyn-ček ko-kos pa-lec ko-nár klo-búk
    mrk-va hruš-ka sln-ko zvon-ček bun-da lam-pa čaj-ník mis-ka hrn-ček strom-ček ro-žok
    ko-láč ba-nán vaj-ce tor-ta''',
    '3': '''ce-ruz-ka sto-lič-ka ja-ho-da po-liev-ka la-vi-ca to-pán-ky ba-ná-ny
    ka-pus-ta ko-má-re pa-pu-ča ma-li-na ko-ru-na ra-ke-ta ži-ra-fa
    bá-bi-ka ko-hú-tik lo-pa-ta če-reš-ne ko-še-ľa pe-ri-na do-mi-no ka-ka-o ba-lí-ček te-le-fón
    ka-ma-rát po-ma-ranč sa-lá-ma ko-lie-sko ba-bič-ka mo-tý-le''',
    '4': '''ze-le-ni-na te-le-fó-ny ka-ma-rát-ka med-ve-dí-ky pa-ra-daj-ko-vý
    ča-ro-dej-ník po-ma-ran-če ka-len-dá-re lo-ko-mo-tí-va ma-te-ma-ti-ka
    ka-ra-me-lo-vý te-le-ví-zo-ry ma-ľo-van-ka ka-ma-rá-ti
    ko-lo-bež-ka po-čí-ta-če čo-ko-lá-da tu-li-pá-ny ma-ka-ró-ny ba-le-rí-na vi-ta-mí-ny
    pa-ra-daj-ka ve-ve-rič-ka u-či-teľ-ka ka-ra-mel-ky ra-ke-to-plán ze-le-ni-no-vý ba-ná-no-vý
    me-ló-no-vý ci-tró-no-vý''',
}
SYL_POOL = '''ba be bi bo bu da de di do du ka ke ko ku la le li lo lu ma me mi mo
mu na ne ni no nu pa pe pi po pu ra re ri ro ru sa se si so su ta te ti to tu va
ve vi vo za ze zo žu ča če čo ša še šo'''.split()
rows = []
for cat, words in EX4.items():
    for syl in words.split():
        parts = syl.split('-')
        word = ''.join(parts)
        pool = [s for s in SYL_POOL if s not in parts]
        added = '/'.join(rnd.sample(pool, 8 - len(parts)))
        rows.append((word, '/'.join(parts), added, cat))
write('exam4', ['id', 'word', 'correct', 'added', 'category'], rows)

# ---------------------------------------------------------------- exercise 5
# The gaps are the letters b, d, p (never the d of dz, dž): the first one in
# a word, all of them in a sentence (the exercise draws two). `dual` is "1"
# when another of b, d, p in a gap gives a word too: such a task needs the
# recording, so it is left out without voice.
EX5_WORDS = '''dub bod pod buk puk pes dom babka pero búda pavúk dedo breza dážď polievka bábika
obed lopta poduška banán doska pivnica debna pieseň bubon dievča bager drak dáždnik potok
bicykel sobota palec dvere budík balón bažant bocian bodka bublina budova bunda baterka brána
brat dedina deka delfín dúha dvor dyňa dáma drevo palica papier paprika park pekár perník
piesok pierko plot pohár pomaranč ponožka posteľ prasa pravítko pyžamo rybník hríb zub
chlieb lopata lampa kapor kabát robot kolobežka hodiny jedlo voda sused ryba klobúk podlaha'''.split()
EX5_SENT = '''Dedo pije čaj.
Babka pečie koláč.
Pes beží do búdy.
Brat má bubon.
Pavúk plete sieť.
Pod dubom je tieň.
Dobre sa učíme.
Dážď padá na dvor.
Bábika spí v posteli.
Pri potoku rastie buk.
Do domu prišiel pán.
Pekne sa bavíme.
Deti sa hrajú s loptou.
Obed bude o dvanástej.
Padá biely sneh.
Bobor stavia hrádzu.
Doma máme psa.
Pred domom je breza.
Otec opravuje bicykel.
Sused má dobrého psa.
Podaj mi pohár.
Babka pletie sveter.
Na obed je polievka.
Pod posteľou je papuča.
Babka pečie bábovku.
Deti behajú po parku.
Dedko pestuje papriku.
Bocian sa brodí v potoku.
Dievča drží balón.
Pekár pečie dobrý chlieb.
Veverička skáče po dube.
Poštár nosí balíky.
Mama kúpila banány a papriku.
Obloha je belasá.'''.split('\n')


def gap_letters(text, every):
    """1-based positions of b, d, p that may become gaps."""
    pos = [i for i, c in enumerate(text, 1) if c in 'bdp' and text[i:i + 1] not in ('z', 'ž')]
    return pos if every else pos[:1]


def other_word(text, positions):
    """Whether another of b, d, p at one of the positions still gives a word."""
    tries = []
    for p in positions:
        for c in 'bdp':
            if c != text[p - 1]:
                alt = text[:p - 1] + c + text[p:]
                start = max(alt.rfind(' ', 0, p - 1) + 1, 0)
                end = alt.find(' ', p - 1)
                tries.append(alt[start:end if end >= 0 else len(alt)].strip('.,!?'))
    return bool(known_words([t.lower() for t in tries]))


rows = []
for w in EX5_WORDS:
    pos = gap_letters(w, False)
    rows.append((w, str(pos[0]), '0', '1' if other_word(w, pos) else '0'))
for sent in EX5_SENT:
    pos = gap_letters(sent, True)
    rows.append((sent, '/'.join(map(str, pos)), '1', '1' if other_word(sent, pos) else '0'))
write('exam5', ['id', 'word', 'pos', 'category', 'dual'], rows)

# ------------------------------------------------------- exercises 14, 15, 18
LEN = '''dom pes mak les syr nos rak kos lev sad vlak strom hrad sneh
vták mráz kríž pán sám kráľ dážď lúč šál máj háj plášť kľúč hráč hríb rýľ hák chlieb
ma-ma ru-ka vo-da no-ha ry-ba ko-za so-va pe-ro ko-lo ko-sa
trá-va lú-ka zá-mok zá-hon mú-ka bá-seň lí-ška kra-va dú-ha bú-da vá-za vý-let rá-no
lás-ka ná-dej sán-ky pís-mo výš-ka vlá-čik stá-do ví-la ús-ta ká-va mú-dry
ko-šík ka-bát ko-hút ko-láč ba-ran pa-púč ho-lub ka-por ko-ník ba-lón me-lón ba-nán
pa-vúk ma-lý su-chý ti-chý
ko-ru-na ma-li-na ja-ho-da ka-pus-ta la-vi-ca ka-po-ta pa-pu-če
ko-má-re ba-ná-ny te-le-fón ka-ma-rát zá-hrad-ka ce-ruz-ka to-pán-ky
sto-lič-ka pís-men-ko ja-blo-ne pí-sa-nie čí-ta-nie spie-va-jú krá-ča-jú lá-ka-vý
rá-ta-nie ví-ta-jú pý-ta-jú zá-hra-da ná-ra-mok ve-ve-rič-ka
mo-tý-le há-da-me ú-lo-ha ú-lo-hy ká-vo-var po-čí-tač zá-hrad-ník ná-mor-ník
zá-chra-nár sú-ťa-že ra-dost-ný vy-so-ký ze-le-ný 
ze-le-ni-na te-le-fó-ny ka-ma-rát-ka mo-tor-ká-ri ča-ro-dej-ník
po-ma-ran-če ka-len-dá-re ja-ho-do-vý ma-li-no-vý pa-ra-daj-ka
zá-hrad-ní-ci vý-let-ní-ci pís-men-ká ko-ru-no-vý ze-mia-ko-vý
mo-tý-li-ky ka-ma-rá-ti po-čí-ta-če ba-le-rí-na zá-chra-ná-ri tu-li-pá-ny
ma-ka-ró-ny čo-ko-lá-da vi-ta-mí-ny ba-ná-no-vý ci-tró-no-vý me-ló-no-vý ná-mor-níc-ky
lo-ko-mo-tí-va ze-le-ni-no-vý te-le-ví-zo-ry ka-ra-me-lo-vý po-ma-ran-čo-vý
ča-ro-dej-ní-ci ma-te-ma-ti-ka pa-ra-daj-ko-vý po-čí-ta-čo-vý te-le-fo-nu-je
tu-li-pá-no-vý čo-ko-lá-do-vý ma-ka-ró-no-vý
ná-mor-ní-ci ko-lá-či-ky ma-ľo-va-ný pa-ra-daj-ky ka-ra-mel-ky ra-ke-to-plán
hu-dob-ní-ci bi-cyk-lis-ta ne-zá-bud-ka ob-ľú-be-ný
ne-bo-jác-ny pri-ro-dze-ný ke-ra-mic-ký
vy-ma-ľo-va-ný mo-to-cyk-lis-ta ča-ro-dej-ni-ca po-ma-ľo-va-ný ma-te-ma-ti-kár u-ni-ver-zi-ta
ma-ri-o-ne-ta ne-bez-pe-čen-stvo ra-ke-to-plá-ny vy-u-čo-va-nie
na-ma-ľo-va-ný za-ča-ro-va-ný ne-o-by-čaj-ný vi-ta-mí-no-vý ča-ro-dej-níc-ky pre-kva-pu-jú-ci
ne-vi-di-teľ-ný a-na-ná-so-vý me-dov-ní-ko-vý ob-di-vo-va-ný'''.split()
EX15_PATTERNS = [".", "-", "..", "-.", ".-", ".-.", "-..", "..-", "...", "-.-"]
r14, r15, r18 = [], [], []
for syl in LEN:
    parts = syl.split('-')
    word = ''.join(parts)
    pat = length_pattern(parts)
    if all(c not in 'äô' for c in word) and not any(p in word for p in ('ia', 'ie', 'iu')):
        r14.append((word, pat))
    if pat in EX15_PATTERNS:
        r15.append((word, pat))
    r18.append((word, pat, '/'.join(parts)))
write('exam14', ['id', 'word', 'category'], r14)
write('exam15', ['id', 'word', 'category'], r15)
write('exam18', ['id', 'word', 'category', 'added'], r18)

# ---------------------------------------------------------------- exercise 6
# `letter` names the consonant of the gap (0 d, 1 t, 2 n), `pos` where the
# syllable stands (0 start, 1 middle, 2 end). The gap is the one the
# exercise's finder places: the first (middle) or last (end) pair of the
# consonant with i, í, y, ý. No word may offer a pair whose i opens ia, ie,
# iu: that i is part of one letter and no i/y decision. Sentences flag
# every consonant that has a pair, one character each in the order d, t, n.
EX6_COMMON = '''dym dyňa divadlo divý dych dýchať dedina hrdina diviak
rodina hadík hodina mladík vodič hodinky radiť hodiny sudy mladý hrdý bledý tvrdý hrady
hady rodičia medvedík záhradník studený chudý sladkosti
ticho tyč tyčka tichý tisíc týždeň kytica motýľ vtipný cítiť platiť vrátiť svietiť
chytiť tichučký šaty byty kvety listy mosty ploty zlatý svätý kosti vety cesty čistiť
tyčinka motyka
nitka nikto nič nikdy nízky nikam niť nikde koník zvonica kniha slnečnica denník vinič ženích
stany vlny ceny vrany pani pekný krásny hlavný zimný ovocný
divočina divy dýchanie záhrady jahody vody tykať tíško nikoho nízko zelenina hranica pivnica'''.split()
EX6_FOREIGN = '''diktát dinosaurus diplom diéta disk dirigent diktovať rádio medicína
titul tiger tím tipovať matematika atletika gymnastika informatika pneumatika fantastický
automatický turisti cyklisti tenisti huslisti futbalisti hokejisti motoristi
nikel technika mechanik klinika animovaný tunika kritika
diplomat diskusia diskotéka štúdio kandidát kondícia štadión titulok tímový tipy praktický
aritmetika gitaristi atléti piloti klaviristi akrobati technik mechanika botanika kronika unikát
melóny citróny balóny vagóny banány metódy módy epizódy
kandidátka kondičný indický melodický rekordy akordy kódy balady šarády trendy pyramídy tímy
titulný tinktúra niklový kamióny telefóny vitamíny makaróny tulipány'''.split()
EX6_SENT = '''Deti sa hrajú na ihrisku.
Ticho, dieťa spí.
Na stene visia hodiny.
Ideme do divadla.
Pani nesie tašku.
Mladý chlapec nosí tyč.
Nikto nevidel ducha.
Kvety sú krásne.
Dedko sedí na lavičke.
Nikdy neklameme.
Zlatý prstienok sa stratil.
V tichu počuť hodiny.
Dievča nosí modré šaty.
Na lúke rastú tulipány.
Vonku fúka studený vietor.
Mama varí dobrý obed pre deti.
Nite sú v škatuli.
Tieň stromu je chladný.
Pekný deň prajeme.
Dym stúpa z komína.
Nikde nie je zima.
Sestra kreslí kytice.
Divé kačice plávajú na jazere.
Hladný psík pije vodu.
Deti dýchajú čerstvý vzduch.
Dnes je tichý deň.
Dedko má tyčku.
Hodiny tikajú.
Kytica stojí na stole.
Ty si môj kamarát.
Na dvore stoja hodiny.
Vidím divú kačku.
Divadlo je plné detí.
Deti kŕmia vtáky.
Mladí hasiči cvičia.
Pri ceste kvitnú kvety.
Nikola nosí nové topánky.
Brat číta knihy o zvieratách.
Nad mestom svieti slnko.
Na dedine žijú milí ľudia.
Divé husi letia na juh.
Nikto nevidel divú zver.
Hodiny odbili poludnie.
Vidím krásny západ slnka.
Pani učiteľka nám číta rozprávky.
V záhrade rastú dyne a tekvice.
Nedeľa je deň oddychu.
Sestra vyšíva nitkou.
Dedinka leží pod horou.
Sneh padá na tiché pole.
Hodinky ukazujú čas.
Sused má krásny dom.
Vonku je dnes pekný deň.
Krásny motýľ sadol na kvet.
Divadlo sa začína o šiestej.
Rodina sedí pri stole.
Nitka sa zamotala.
Ani jeden vtáčik nespieva.
Nikdy nehovor nikdy.
Deti tichučko spia.
Na nebi svieti mesiac.'''.split('\n')
EX6_SENT_FOREIGN = '''Na hodine matematiky počítame.
Dirigent vedie orchester.
Tiger má pruhy.
Turisti idú na túru.
Cyklisti jazdia na bicykloch.
Na atletike behávame.
Pozeráme animovaný film.
Dinosaurus bol obrovský.
Nový tím vyhral zápas.
Rádio hrá pesničky.
Na gymnastike cvičíme.
Pani učiteľka diktuje diktát.
Na hodine informatiky pracujeme s počítačom.
Technik opravil rádio.
Mechanik opravuje pneumatiky.
Dinosaury žili dávno.
Kronika mesta je v múzeu.
Na klinike pracuje nová lekárka.
Tenisti hrajú na kurte.
Diplomat cestuje do zahraničia.
Tunika je dlhé tričko.
Botanika skúma rastliny.
Na štadióne hrajú futbalisti.
Dirigent diriguje orchester.
Kandidát dostal diplom.'''.split('\n')


def finder_gap(text, consonant, pos):
    """The gap the exercise's finder places in a word: position of the consonant."""
    if pos == 0:
        return 0
    result = None
    for v in 'iíyý':
        pair = consonant + v
        at = text.find(pair) if pos == 1 else text.rfind(pair)
        if at >= 0:
            result = at
    return result


def opens_diphthong(text, i):
    return text[i] == 'i' and text[i + 1:i + 2] in ('a', 'e', 'u')


def word_row(w):
    """letter and pos of a word of exercise 6, or None when its gap would
    not be a clean i/y decision."""
    text = w.split('(')[0]
    for i in range(len(text) - 1):
        c = text[i].lower()
        if c in 'dtn' and text[i + 1] in 'iíyý':
            consonant = text[i]
            break
    else:
        return None
    # every pair of the consonant must be clean, whichever the finder picks
    for j in range(len(text) - 1):
        if text[j] == consonant and text[j + 1] in 'iíyý' and opens_diphthong(text, j + 1):
            return None
    if text.startswith(consonant) and text[1] in 'iíyý':
        pos = 0
    else:
        last = finder_gap(text, consonant, 2)
        pos = 2 if last is not None and last + 2 == len(text) else 1
    at = finder_gap(text, consonant, pos)
    assert at is not None and text[at] == consonant, w
    if pos == 1:
        assert 0 < at and at + 2 < len(text), w
    return str('dtn'.index(consonant)), str(pos)


def sentence_flags(s):
    flags = ''
    for c in 'dtn':
        flags += '1' if any(s[i].lower() == c and s[i + 1] in 'iíyý' and not opens_diphthong(s, i + 1)
                            for i in range(len(s) - 1)) else '0'
    return flags


rows = []
for words, excep in ((EX6_COMMON, '0'), (EX6_FOREIGN, '1')):
    for w in words:
        r = word_row(w)
        assert r is not None, 'exercise 6 word without a clean gap: ' + w
        rows.append((w, r[0], r[1], '0', excep))
for sentences, excep in ((EX6_SENT, '0'), (EX6_SENT_FOREIGN, '1')):
    for s in sentences:
        flags = sentence_flags(s)
        assert '1' in flags, 'exercise 6 sentence without d/t/n + i/y: ' + s
        rows.append((s, flags, '', '1', excep))
write('exam6', ['id', 'word', 'letter', 'pos', 'category', 'EXCEP'], rows)

# ---------------------------------------------------------------- exercise 7
# Every word holds two i/y that can become gaps (an i opening ia, ie, iu
# cannot), and every sentence a word that does: both gaps go into one word.
EX7_WORDS = '''kytica chytrý šišky džínsy kyslík chytiť knihy tichý čistý čižmy
kyselina bylinky kyslý silný milý pilník cibuľky líšky šípky myšky lipy ryby syry
byty vidly mlyny pivnica slivky zimný divý vysypať ihrisko cvičiť bicykel krivý živý
sivý šikovný rýchly bylina lipový výlety misky chvíľky kvetinky rybník motýlik syrový
vysoký bystrý vtipný rybky kolibrík hríby čiapky sliviek
kytičky rybičky lyžičky knižky ihličky vidličky hríbik čižmičky sýty lístky vtipy ryšavý mydliny
cvičky zimníky píšťalky hrdinský blýskavý mydlový kríky psíky vtáčiky žirafy opičky víly diváci
stĺpiky gitary kivi bicykle nožičky ručičky hlavičky sýkorky výšky pilníky'''.split()
EX7_WORDS = [w for w in EX7_WORDS if w not in ('čiapky', 'sliviek')]
EX7_SENT = '''Mama kúpila kyticu.
Chlapci chytili rybu.
Na stole je kytica.
Mačka chytila myš.
Deti kreslia kytice.
Sestra si kúpila nové lyžice.
Vtáky pijú vodu z misky.
Na poličke stoja knihy.
Dedko chytil veľkú rybu.
Malý pes je chytrý.
Zbierame liečivé bylinky.
Dievča má tričko s kytičkou.
Bylinky sušíme na povale.
Pili sme čistú vodu.
Kúpili sme nové lyžice.
Syry sú v chladničke.
Citróny sú kyslé.
V lese rastú hríby.
Na záhrade kvitnú lipy.
Vidím vysoký strom.
Brat má nový bicykel.
Líšky bývajú v nore.
V jazere plávajú ryby.
Myšky sa skryli.
Deti sa hrajú na ihrisku.
Zajac je rýchly.
Dedko číta noviny.
Čižmy stoja pri dverách.
Na stole ležia knihy.
Šípky sú červené.'''.split('\n')
write('exam7', ['id', 'word', 'category'],
      [(w, '0') for w in EX7_WORDS] + [(s, '1') for s in EX7_SENT])

# ---------------------------------------------------------------- exercise 8
# i/y after the soft, hard and neutral consonants; foreign words keep
# hard consonants before i and soft ones before y.
EX8 = {
    ('0', '0'): '''cibuľa čistý žito šikovný čižmy žirafa šiška hýbať chyba kytica hydina kyslý
    chytrý lipa lyko čítať ježibaba ihly nohy ruky
    pocit žihľava šiltovka cícer chýbať kýchať medzi cudzí cudzinec stojí dojí strojiť
    kyslík kýbeľ hrušky žihadlo lyže'''.split(),
    ('0', '1'): '''kino kilo kiosk gitara história chirurg kimono kivi kilometer cyklista cyklus
    cylinder archív kilogram cyklistka gitarista magický energický logický hit bicykel
    motocykel recyklovať džínsy gymnastika klinika olympiáda limonáda citrón cirkus cisterna
    polícia medicína gymnázium'''.split(),
    ('1', '0'): '''Chlapci chytajú ryby.
Žiaci píšu úlohy.
Šikovná mačka chytila myš.
Kytica kvetov je na stolíku.
Dievčatá nosia čisté čižmy.
Cibuľa je v kuchyni.
Žirafa má dlhý krk.
Kyslé čerešne nechutili.
Čistíme si topánky.
Šišky padajú zo smreka.
Lyžica je čistá.
Chytrý pes stráži dom.
Žito rastie na poli.
Medzi stromami beží líška.
Kuchár krája cibuľu a kyslé uhorky.
Hrušky a slivky sú sladké.
Ježkovia sa schovali do lístia.
Pri plote rastie žihľava a lipa.
Šikovní chlapci hrajú hokej.
Žirafa stojí pri strome.
Gazdiná dojí kravy do čistého vedra.
Babka šije šaty na stroji.
Kačice hľadajú v tráve slimáky.
Pred domom stojí lipa.
Cudzí pes šteká na mačky.
Deti si obliekajú čisté čiapky a šály.
Žaby chytajú muchy.
Mačky chytajú myši.
Ruky si umývame čistým mydlom.
Nohy a ruky máme unavené.'''.split('\n'),
    ('1', '1'): '''Kúpili sme kilo jabĺk.
Cyklista má nový bicykel.
Chirurg operuje v nemocnici.
Na hodine histórie sme sa učili o hradoch.
Gitarista hrá na gitare.
Kivi a citrón sú kyslé.
V archíve sú staré listiny.
Deti idú do kina, kde je kiosk.
Cyklisti jazdili po ceste.
Gymnastiku cvičíme v telocvični.
V kine sme si kúpili limonádu.
Brat sa učí hrať na gitare.
V kiosku kúpime noviny a cukríky.
Na olympiáde súťažia športovci.
Limonáda s citrónom je studená.
Cirkus a kino sú v meste.
Polícia stráži cestu.
Mama si kúpila nové džínsy.
Motocykel je rýchly.
Cyklisti majú prilby.
Kimono je japonský odev.
Citróny sú žlté a kyslé.
Čisté fľaše treba recyklovať.
Šikovná sestra chodí na gymnázium.
Kilometer a kilogram sú miery.
Kivi a hrušky sú zdravé ovocie.
Na klinike pracujú chirurgovia.
Kúpili sme nový bicykel.
Cisterna vezie čistú vodu.
Gitarista hrá veselé piesne na gitare.
Brat nosí modré džínsy.'''.split('\n'),
}
rows = []
for (cat, excep), items in EX8.items():
    rows += [(w, cat, excep) for w in items]
write('exam8', ['id', 'word', 'category', 'EXCEP'], rows)

# ---------------------------------------------------------------- exercise 9
EX9 = '''m.äso p.äť m.äkký dev.äť p.ätnásť sv.ätý žrieb.ä m.äta m.äsiar p.äta
v.ädnúť báb.ätko v.äčší p.äsť v.äčšina m.äkko p.ätka sp.äť pam.äť holúb.ä
žrieb.ätko m.äkčeň m.äsový v.ädne dev.äťdesiat op.äť p.äťka sv.ätec m.ätový
sv.ätiť v.äčšinou p.äťsto dev.äťsto m.äsitý
p.es m.ed m.esto p.ero b.eh v.eža m.etla p.ekný v.eselý b.elasý
m.esiac p.ec m.eno p.eň v.edro v.ečer v.eľký p.ena m.eter b.ežec v.etva m.elón p.ekár
b.ez v.eselo p.ekne m.etro
m.äkučký m.äkší zm.äkčiť zm.äknúť m.äkkosť p.äťdesiat p.äťročný p.ätnástka p.ätina p.äťuholník
sp.ätný rozp.ätie nap.ätie op.ätok v.äčšia zv.äčšiť zv.äčšenie zv.ädnúť zapam.ätať pam.ätník
pam.ätný dev.ätnásť holúb.ätá žrieb.ätá holúb.ätko p.äste m.äsiarka
b.ehať b.ežať b.ezpečný b.etón m.edveď m.edovník m.etelica m.enší m.edený p.ečivo p.ekáreň
p.eniaze p.erník p.erina p.estrý p.etržlen p.ečiatka p.esnička v.ečera v.everička v.ec v.erný
v.esta v.eda v.edec m.enovka v.etrík v.eterný v.eľryba v.ečierok v.esmír v.ečný'''.split()
write('exam9', ['id', 'word'], [(w,) for w in EX9])

# --------------------------------------------------------------- exercise 10
# The selected words and common words derived from them, one line per
# consonant in the order b, p, m, v, r, z, s, l. The gap is the consonant
# with the y after it.
EX10 = [
    """by aby keby byť bývať bydlisko obyvateľ byt nábytok dobytok obyčaj obyčajný bystrý bylina
    kobyla býk bylinka bylinkový kobylka býček bystrina obývačka bývanie zbytočný prebytok bytosť bývalý bytový bylinkár prebývať""",
    """pýcha pyšný pýšiť pysk pyskatý pytač pytačky pýtať opýtať spýtať pytliak pykať kopyto kopýtko
    prepych prepychový vypytovať spýtavý pyšne kopytník pýtanie vypýtať pyré slepýš popýtať opytovací spýtavo""",
    """my mykať mýliť hmyz myš myseľ mydlo myť umývať mýto priemysel žmýkať smykať hmýriť myška
    mydliny myšlienka omyl umývadlo pomýliť zmysel mydlový mys umyť umytý myslieť mýlka priemyselný myší vymyslieť""",
    """vy vykať vysoký výška výr vydra vyť zvyk zvyknúť výskať vyžla povyk vyhňa vysoko zvyčajne
    výlet vyhrať zvyčajný výskanie návyk zvyknutý vybrať výhra vyskočiť výstava vychovať výťah vyrásť výhľad vyčistiť""",
    """ryba rybník rýchly rýchlik ryť rýpať rytier ryčať rys rysovať ryšavý ryža rýľ hrýzť kryť skryť
    strýko bryndza koryto korytnačka kryha rybár rybička rýchlosť ukryť strýčko rýchlo rytiersky ryžový rybací""",
    """jazyk jazýček jazykový jazykoveda nazývať ozývať prizývať pozývať vyzývať vzývať prezývka
    prezývať vyzývavý pozývanie jazykolam dvojjazyčný jazykovedný""",
    """syn sýty syr sypať sychravý sykať sýkorka syseľ sypký sýpka syčať syrový sýtiť synovec nasypať
    nasýtiť posypať sýtosť rozsypať vysypať synček sykot nasýtený syčanie sykavka presypať zasypať sypanie synovia synáčik""",
    """lyže lýtko lyko lysý slýchať plyn plytký mlyn vzlykať lyžica lyžiar mlynár plyš splývať plynúť
    blýskať pomaly lyžovať lyžička mlynček plynový plyšový lysina lyžovačka mlynský plytčina blýskavý lyžiarsky splynúť vzlyk""",
]
# Phrases that use a selected word, trained like a word: the gap is the
# category's consonant with its y.
EX10_WORD_PHRASES = {
    1: ['pyšný páv', 'konské kopyto', 'zemiakové pyré'],
    5: ['slovenský jazyk', 'anglický jazyk', 'materinský jazyk', 'pozývať hostí', 'ozvena sa ozýva',
        'ako sa to nazýva'],
}
rows = []
for cat, line in enumerate(EX10):
    rows += [(w, cat) for w in line.split()]
    rows += [(w, cat) for w in EX10_WORD_PHRASES.get(cat, [])]
EX10_PHRASES = '''sivá m.yš
veľká r.yba
b.ystrá v.ydra
s.ýty s.yn
r.ýchly r.ys
čerstvý s.yr
nové l.yže
v.ysoký komín
b.ylinkový čaj
starý ml.yn
voňavé m.ydlo
malá s.ýkorka
b.ystrý potok
r.ýchly vlak
v.ysoká veža
malý s.yseľ
zlatá r.ybka
drevená l.yžica
suché b.yliny
múdry v.ýr
hnedá v.ydra
p.yšný páv
hlboký r.ybník
ostrý r.ýľ
starý b.ýk
s.ýty kocúr
ml.ynské koleso
pl.ytká mláka
r.yšavá líška
malá m.yška
dlhý jaz.yk
drobný hm.yz
teplé p.yžamo
s.ypký piesok'''.split('\n')
rows += [(p, 8) for p in EX10_PHRASES]
write('exam10', ['id', 'word', 'category'], rows)

# --------------------------------------------------------------- exercise 11
EX11 = [('strom', 'bez stromov', 0), ('hrad', 'veľa hradov', 0), ('vlak', 'z vlakov', 0),
        ('dom', 'pár domov', 0), ('stôl', 'bez stolov', 0), ('chlapec', 'päť chlapcov', 0),
        ('vták', 'kŕdeľ vtákov', 0), ('kameň', 'kôpka kameňov', 0), ('zub', 'bez zubov', 0),
        ('koláč', 'tanier koláčov', 0), ('kvet', 'kytica kvetov', 0), ('hrnček', 'šesť hrnčekov', 0),
        ('mama', 's mamou', 1), ('ruka', 'pravou rukou', 1), ('voda', 'za vodou', 1),
        ('škola', 'pred školou', 1), ('lopta', 's loptou', 1), ('sestra', 'so sestrou', 1),
        ('kniha', 'nad knihou', 1), ('lavica', 'pod lavicou', 1), ('ryba', 'za rybou', 1),
        ('kačica', 's kačicou', 1), ('hora', 'nad horou', 1), ('cesta', 'pred cestou', 1),
        ('pes', 'päť psov', 0), ('chlap', 'päť chlapov', 0), ('most', 'cez päť mostov', 0),
        ('list', 'kôpka listov', 0), ('balón', 'veľa balónov', 0), ('obchod', 'veľa obchodov', 0),
        ('zošit', 'kopa zošitov', 0), ('syn', 'dvoch synov', 0), ('brat', 'troch bratov', 0),
        ('kohút', 'päť kohútov', 0), ('zajac', 'veľa zajacov', 0), ('medveď', 'dvoch medveďov', 0),
        ('sused', 'u susedov', 0), ('lekár', 'u lekárov', 0), ('vrch', 'z vrchov', 0),
        ('banán', 'kilo banánov', 0), ('citrón', 'šťava z citrónov', 0), ('tanier', 'kopa tanierov', 0),
        ('babka', 's babkou', 1), ('lampa', 'pod lampou', 1), ('rieka', 'nad riekou', 1),
        ('teta', 's tetou', 1), ('brána', 'pred bránou', 1), ('stodola', 'za stodolou', 1),
        ('mačka', 's mačkou', 1), ('ceruzka', 's ceruzkou', 1), ('posteľ', 'pod posteľou', 1),
        ('kamarátka', 's kamarátkou', 1), ('lyžica', 's lyžicou', 1), ('lúka', 'nad lúkou', 1),
        ('čiapka', 'pod čiapkou', 1), ('taška', 's taškou', 1), ('krava', 'za kravou', 1),
        ('ovca', 's ovcou', 1), ('tabuľa', 'pred tabuľou', 1), ('strecha', 'pod strechou', 1),
        ('les', 'veľa lesov', 0),
        ('kopec', 'päť kopcov', 0),
        ('potok', 'veľa potokov', 0),
        ('rybník', 'päť rybníkov', 0),
        ('obraz', 'veľa obrazov', 0),
        ('zemiak', 'vrece zemiakov', 0),
        ('orech', 'kôpka orechov', 0),
        ('gombík', 'krabica gombíkov', 0),
        ('cukrík', 'vrecko cukríkov', 0),
        ('rožok', 'päť rožkov', 0),
        ('pohár', 'šesť pohárov', 0),
        ('kamarát', 'veľa kamarátov', 0),
        ('žiak', 'trieda žiakov', 0),
        ('učiteľ', 'zbor učiteľov', 0),
        ('chrobák', 'veľa chrobákov', 0),
        ('motýľ', 'veľa motýľov', 0),
        ('ježko', 'päť ježkov', 0),
        ('slimák', 'veľa slimákov', 0),
        ('vagón', 'šesť vagónov', 0),
        ('autobus', 'rad autobusov', 0),
        ('traktor', 'veľa traktorov', 0),
        ('bicykel', 'päť bicyklov', 0),
        ('hríb', 'košík hríbov', 0),
        ('prst', 'päť prstov', 0),
        ('kľúč', 'zväzok kľúčov', 0),
        ('vankúš', 'kopa vankúšov', 0),
        ('kuchár', 'veľa kuchárov', 0),
        ('hasič', 'päť hasičov', 0),
        ('mrak', 'veľa mrakov', 0),
        ('oblak', 'veľa oblakov', 0),
        ('zima', 'pred zimou', 1),
        ('vrana', 'nad vranou', 1),
        ('sova', 'so sovou', 1),
        ('koza', 's kozou', 1),
        ('žaba', 'so žabou', 1),
        ('líška', 'za líškou', 1),
        ('veverička', 's veveričkou', 1),
        ('včela', 'nad včelou', 1),
        ('hruška', 'pod hruškou', 1),
        ('jabloň', 'pod jabloňou', 1),
        ('lipa', 'pod lipou', 1),
        ('breza', 'pod brezou', 1),
        ('tráva', 'pod trávou', 1),
        ('hlava', 'nad hlavou', 1),
        ('noha', 'pod nohou', 1),
        ('bábika', 's bábikou', 1),
        ('lopata', 's lopatou', 1),
        ('metla', 's metlou', 1),
        ('stolička', 'pod stoličkou', 1),
        ('polievka', 's polievkou', 1),
        ('čokoláda', 's čokoládou', 1),
        ('učiteľka', 's učiteľkou', 1),
        ('trieda', 'pred triedou', 1),
        ('dedina', 'za dedinou', 1),
        ('ulica', 'za ulicou', 1),
        ('záhrada', 'pred záhradou', 1),
        ('hviezda', 'pod hviezdou', 1),
        ('uhorka', 's uhorkou', 1),
        ('rodina', 's rodinou', 1),
        ('zmrzlina', 'so zmrzlinou', 1)]
write('exam11', ['id', 'word1', 'word2', 'category'], EX11)

# --------------------------------------------------------------- exercise 12
def phrase_rows(stem, end, nouns):
    sg, pl, gen, dat, loc, ins = nouns.split()
    plural = 'í' if end == 'ý' else 'i'
    short = 'y' if end == 'y' else 'ý'
    with_ = 'so' if stem[0] in 'sšzž' else 's'
    return (f'{stem}.{end} {sg}', f'{stem}.{plural} {pl}', f'{stem}.{short}ch {gen}',
            f'{stem}.{short}m {dat}', f'o {stem}.{short}ch {loc}', f'{with_} {stem}.{short}mi {ins}', 0)


# Animate masculine nouns, so that the plural is the "tí" form.
EX12_PHRASES = [
    ('mal', 'ý', 'chlapec chlapci chlapcov chlapcom chlapcoch chlapcami'),
    ('vesel', 'ý', 'žiak žiaci žiakov žiakom žiakoch žiakmi'),
    ('star', 'ý', 'brat bratia bratov bratom bratoch bratmi'),
    ('dobr', 'ý', 'lekár lekári lekárov lekárom lekároch lekármi'),
    ('mlad', 'ý', 'sused susedia susedov susedom susedoch susedmi'),
    ('nov', 'ý', 'učiteľ učitelia učiteľov učiteľom učiteľoch učiteľmi'),
    ('šikovn', 'ý', 'hasič hasiči hasičov hasičom hasičoch hasičmi'),
    ('vern', 'ý', 'kamarát kamaráti kamarátov kamarátom kamarátoch kamarátmi'),
    ('statočn', 'ý', 'záchranár záchranári záchranárov záchranárom záchranároch záchranármi'),
    ('trpezliv', 'ý', 'rybár rybári rybárov rybárom rybároch rybármi'),
    ('usilovn', 'ý', 'kuchár kuchári kuchárov kuchárom kuchároch kuchármi'),
    ('odvážn', 'y', 'pilot piloti pilotov pilotom pilotoch pilotmi'),
    ('rýchl', 'y', 'športovec športovci športovcov športovcom športovcoch športovcami'),
    ('mal', 'ý', 'hráč hráči hráčov hráčom hráčoch hráčmi'),
    ('dobr', 'ý', 'policajt policajti policajtov policajtom policajtoch policajtmi'),
    ('pracovit', 'ý', 'pekár pekári pekárov pekárom pekároch pekármi'),
    ('star', 'ý', 'vodič vodiči vodičov vodičom vodičoch vodičmi'),
    ('mlad', 'ý', 'syn synovia synov synom synoch synmi'),
    ('vesel', 'ý', 'klaun klauni klaunov klaunom klaunoch klaunmi'),
    ('múdr', 'y', 'starec starci starcov starcom starcoch starcami'),
    ('usilovn', 'ý', 'študent študenti študentov študentom študentoch študentmi'),
    ('priateľsk', 'ý', 'sused susedia susedov susedom susedoch susedmi'),
    ('múdr', 'y', 'učiteľ učitelia učiteľov učiteľom učiteľoch učiteľmi'),
    ('skúsen', 'ý', 'kuchár kuchári kuchárov kuchárom kuchároch kuchármi'),
    ('odvážn', 'y', 'hasič hasiči hasičov hasičom hasičoch hasičmi'),
    ('star', 'ý', 'pastier pastieri pastierov pastierom pastieroch pastiermi'),
    ('mlad', 'ý', 'záhradník záhradníci záhradníkov záhradníkom záhradníkoch záhradníkmi'),
    ('slávn', 'y', 'spevák speváci spevákov spevákom spevákoch spevákmi'),
    ('vesel', 'ý', 'bratranec bratranci bratrancov bratrancom bratrancoch bratrancami'),
    ('dobr', 'ý', 'priateľ priatelia priateľov priateľom priateľoch priateľmi'),
    ('zdrav', 'ý', 'chlapec chlapci chlapcov chlapcom chlapcoch chlapcami'),
    ('rýchl', 'y', 'bežec bežci bežcov bežcom bežcoch bežcami'),
    ('tich', 'ý', 'žiak žiaci žiakov žiakom žiakoch žiakmi'),
    ('nov', 'ý', 'lekár lekári lekárov lekárom lekároch lekármi'),
    ('ochotn', 'ý', 'predavač predavači predavačov predavačom predavačoch predavačmi'),
    ('mil', 'ý', 'dedko dedkovia dedkov dedkom dedkoch dedkami'),
    ('šikovn', 'ý', 'maliar maliari maliarov maliarom maliaroch maliarmi'),
    ('pozorn', 'ý', 'poslucháč poslucháči poslucháčov poslucháčom poslucháčoch poslucháčmi'),
    ('vysok', 'ý', 'basketbalista basketbalisti basketbalistov basketbalistom basketbalistoch basketbalistami'),
    ('usmiat', 'y', 'poštár poštári poštárov poštárom poštároch poštármi'),
]
rows = [phrase_rows(*p) for p in EX12_PHRASES]
EX12_SENT = '''Mal.ý chlapec má nov.ý bicykel.
Star.ý dedko sedí na lavičke.
Vesel.í žiaci spievajú.
Vysok.ý strom rastie pri ceste.
Biel.y sneh pokryl zem.
Dlh.ý vlak prišiel načas.
Veľk.ý pes šteká na mal.ých chlapcov.
Tepl.ý čaj zahreje.
Šikovn.í hasiči hasia požiar.
Nov.ý zošit je čist.ý.
Ostr.ý nôž reže.
Hlasn.ý zvon zvoní.
Mlad.í športovci behajú.
Dobr.ý kamarát pomáha.
Tich.ý potok tečie lesom.
Rýchl.y vlak ide do mesta.
Pracovit.í žiaci sa učia.
Učiteľ chváli usilovn.ých žiakov.
Rozprávali sme sa s mlad.ými susedmi.
Deti sa hrali s vesel.ým psom.
Zelen.ý les šumí.
Tepl.ý vietor fúka.
Čerstv.ý chlieb vonia.
Múdr.y žiak sa hlási.
Stará mama má nov.ý sveter.
Pekn.ý deň sa začína.
Zlat.ý prsteň sa blyští.
Vysok.í chlapci hrajú basketbal.
Veľk.ý medveď spí v brlohu.
Modr.ý balón letí vysoko.
Vesel.ý klaun rozosmial deti.
Čist.ý uterák visí na háčiku.
Studen.ý džús osviežil deti.
Hladn.í chlapci obedujú.
Pracovit.ý otec opravuje plot.
Biel.y oblak pláva po oblohe.
Dobr.í kamaráti si pomáhajú.
Šikovn.ý kuchár varí polievku.
Hned.ý medvedík sedí na posteli.
Mal.í žiaci sa učia písať.'''.split('\n')
rows += [(s, '', '', '', '', '', 1) for s in EX12_SENT]
EX12_GEN = ['vtáč.í spev', 'ps.í chvost', 'mačac.í kožuch', 'vlč.í hlas', 'medved.í brloh',
            'baran.í kožuch', 'býč.í roh', 'sokol.í let', 'kohút.í hrebeň', 'orl.í zrak',
            'líšč.í chvost', 'koz.í syr', 'zajač.í chvost', 'had.í jed', 'ryb.í tuk', 'žab.í skok',
            'jelen.í paroh', 'kačac.í zobák', 'slepač.í vývar', 'kurac.í rezeň',
            'hus.í krok', 'slon.í chobot', 'lev.í rev', 'ovč.í syr', 'páv.í chvost', 'holub.í let',
            'vran.í krik', 'myš.í kožúšok', 'včel.í med', 'sov.í hlas', 'bocian.í zobák', 'mravč.í chodník',
            'drač.í chvost', 'ps.í štekot', 'vtáč.í zob', 'koz.í roh', 'zajač.í skok', 'kohút.í spev',
            'orl.í pazúr', 'labut.í krk']
rows += [(g, '', '', '', '', '', 2) for g in EX12_GEN]
write('exam12', ['id', 'word1', 'word2', 'word3', 'word4', 'word5', 'word6', 'category'], rows)

# --------------------------------------------------------------- exercise 13
EX13 = [('mama', 'kto?', 0), ('stôl', 'čo?', 0), ('pes', 'kto?', 0), ('kniha', 'čo?', 0),
        ('učiteľ', 'kto?', 0), ('lopta', 'čo?', 0), ('dedo', 'kto?', 0), ('okno', 'čo?', 0),
        ('žiak', 'kto?', 0), ('strom', 'čo?', 0), ('mačka', 'kto?', 0), ('auto', 'čo?', 0),
        ('veselý', 'aký?', 1), ('malá', 'aká?', 1), ('mamin', 'čí?', 1), ('zelené', 'aké?', 1),
        ('mamina', 'čia?', 1), ('sestrine', 'čie?', 1), ('vysoký', 'aký?', 1), ('krásna', 'aká?', 1),
        ('modré', 'aké?', 1), ('sestrin', 'čí?', 1), ('teplý', 'aký?', 1), ('sladká', 'aká?', 1),
        ('píše', 'čo robí?', 2), ('spieval', 'čo robil?', 2), ('bude čítať', 'čo bude robiť?', 2),
        ('behá', 'čo robí?', 2), ('kreslil', 'čo robil?', 2), ('bude spať', 'čo bude robiť?', 2),
        ('skáče', 'čo robí?', 2), ('varil', 'čo robil?', 2), ('bude plávať', 'čo bude robiť?', 2),
        ('číta', 'čo robí?', 2), ('hral', 'čo robil?', 2), ('bude písať', 'čo bude robiť?', 2),
        ('dom', 'čo?', 0), ('vták', 'kto?', 0), ('lavica', 'čo?', 0), ('brat', 'kto?', 0),
        ('kvet', 'čo?', 0), ('lekár', 'kto?', 0), ('hrad', 'čo?', 0), ('zajac', 'kto?', 0),
        ('biely', 'aký?', 1), ('veselá', 'aká?', 1), ('zlaté', 'aké?', 1), ('babkin', 'čí?', 1),
        ('babkina', 'čia?', 1), ('otcove', 'čie?', 1), ('rýchly', 'aký?', 1), ('múdra', 'aká?', 1),
        ('spí', 'čo robí?', 2), ('plával', 'čo robil?', 2), ('bude kresliť', 'čo bude robiť?', 2),
        ('varí', 'čo robí?', 2), ('písal', 'čo robil?', 2), ('bude behať', 'čo bude robiť?', 2),
        ('maľuje', 'čo robí?', 2), ('skákal', 'čo robil?', 2),
        ('kohút', 'kto?', 0), ('sova', 'kto?', 0), ('babka', 'kto?', 0), ('sestra', 'kto?', 0),
        ('kamarát', 'kto?', 0), ('hasič', 'kto?', 0), ('kuchár', 'kto?', 0), ('koza', 'kto?', 0),
        ('medveď', 'kto?', 0), ('ježko', 'kto?', 0), ('stolička', 'čo?', 0), ('hrnček', 'čo?', 0),
        ('jablko', 'čo?', 0), ('kabát', 'čo?', 0), ('čiapka', 'čo?', 0), ('zošit', 'čo?', 0),
        ('lampa', 'čo?', 0), ('vankúš', 'čo?', 0), ('kameň', 'čo?', 0), ('tanier', 'čo?', 0),
        ('červený', 'aký?', 1), ('žltá', 'aká?', 1), ('čisté', 'aké?', 1), ('smutný', 'aký?', 1),
        ('pekná', 'aká?', 1), ('nové', 'aké?', 1), ('veľký', 'aký?', 1), ('studená', 'aká?', 1),
        ('mäkké', 'aké?', 1), ('dobrý', 'aký?', 1), ('tichá', 'aká?', 1), ('šikovné', 'aké?', 1),
        ('otcova', 'čia?', 1), ('dedkova', 'čia?', 1), ('bratove', 'čie?', 1), ('bratova', 'čia?', 1),
        ('babkine', 'čie?', 1), ('mamine', 'čie?', 1), ('strýkove', 'čie?', 1), ('strýkova', 'čia?', 1),
        ('spieva', 'čo robí?', 2), ('kreslí', 'čo robí?', 2), ('pláva', 'čo robí?', 2),
        ('počíta', 'čo robí?', 2), ('tancuje', 'čo robí?', 2), ('beží', 'čo robí?', 2),
        ('plače', 'čo robí?', 2), ('leží', 'čo robí?', 2), ('čítal', 'čo robil?', 2),
        ('spal', 'čo robil?', 2), ('behal', 'čo robil?', 2), ('tancoval', 'čo robil?', 2),
        ('počítal', 'čo robil?', 2), ('jedol', 'čo robil?', 2), ('bude spievať', 'čo bude robiť?', 2),
        ('bude tancovať', 'čo bude robiť?', 2), ('bude počítať', 'čo bude robiť?', 2),
        ('bude variť', 'čo bude robiť?', 2), ('bude skákať', 'čo bude robiť?', 2),
        ('bude čistiť', 'čo bude robiť?', 2)]
write('exam13', ['id', 'word', 'question', 'category'], EX13)

# --------------------------------------------------------------- exercise 16
EX16 = [
    ('lekár', 'človek, ktorý lieči chorých', 'človek, ktorý pečie chlieb', 'zviera v lese', '0'),
    ('kuchár', 'človek, ktorý varí jedlo', 'nástroj na rezanie', 'druh ovocia', '0'),
    ('hrniec', 'nádoba na varenie', 'kus nábytku', 'časť tela', '0'),
    ('pekár', 'človek, ktorý pečie chlieb', 'človek, ktorý opravuje autá', 'vták', '0'),
    ('dáždnik', 'chráni nás pred dažďom', 'meria teplotu', 'svieti v noci', '0'),
    ('hodiny', 'ukazujú čas', 'varia vodu', 'rastú v záhrade', '0'),
    ('vankúš', 'dávame si ho pod hlavu', 'nosíme ho na nohách', 'jeme ho na obed', '0'),
    ('hasič', 'človek, ktorý hasí požiare', 'človek, ktorý šije šaty', 'strom', '0'),
    ('kľúč', 'otvárame ním dvere', 'píšeme ním do zošita', 'polievame ním kvety', '0'),
    ('mlieko', 'biely nápoj od kravy', 'sladké ovocie', 'mäkké pečivo', '0'),
    ('záhrada', 'miesto pri dome, kde rastie zelenina a kvety', 'miestnosť v škole', 'veľké jazero', '0'),
    ('pohár', 'nádoba na pitie', 'obuv na zimu', 'časť stromu', '0'),
    ('rukavice', 'nosíme ich na rukách', 'nosíme ich na hlave', 'jeme ich na raňajky', '0'),
    ('vidlička', 'jeme ňou jedlo', 'píšeme ňou na tabuľu', 'zametáme ňou dvor', '0'),
    ('zubná kefka', 'čistíme si ňou zuby', 'češeme si ňou vlasy', 'krájame ňou chlieb', '0'),
    ('kalendár', 'ukazuje dni a mesiace', 'ukazuje cestu', 'meria teplotu', '0'),
    ('učiteľ', 'človek, ktorý učí deti', 'človek, ktorý predáva chlieb', 'človek, ktorý opravuje topánky', '0'),
    ('chladnička', 'udržuje jedlo v chlade', 'perie bielizeň', 'hrá hudbu', '0'),
    ('ceruzka', 'kreslíme a píšeme ňou', 'krájame ňou chlieb', 'zametáme ňou', '0'),
    ('okuliare', 'pomáhajú lepšie vidieť', 'chránia pred dažďom', 'hrejú v zime', '0'),
    ('prameň', 'miesto, kde vyviera voda', 'vysoký strom', 'malé zviera', '1'),
    ('kompas', 'prístroj, ktorý ukazuje sever', 'hudobný nástroj', 'druh pečiva', '1'),
    ('knižnica', 'miesto, kde si požičiavame knihy', 'obchod s ovocím', 'ihrisko', '1'),
    ('mapa', 'obrázok krajiny s cestami', 'veľká taška', 'druh kvetu', '1'),
    ('teplomer', 'prístroj na meranie teploty', 'nádoba na vodu', 'hračka', '1'),
    ('sused', 'človek, ktorý býva vedľa nás', 'človek, ktorý predáva', 'zviera na dvore', '1'),
    ('úroda', 'všetko, čo dozrelo na poli', 'veľký dážď', 'chladná zima', '1'),
    ('ostrov', 'zem obklopená vodou', 'vysoký kopec', 'hlboká jama', '1'),
    ('jaskyňa', 'priestor v skale pod zemou', 'dom na strome', 'most cez rieku', '1'),
    ('včelár', 'človek, ktorý chová včely', 'človek, ktorý chytá ryby', 'kvet', '1'),
    ('sopka', 'hora, z ktorej môže vytekať láva', 'hlboká studňa', 'široká rieka', '1'),
    ('púšť', 'veľké suché miesto s pieskom', 'hustý les', 'studené more', '1'),
    ('archeológ', 'vedec, ktorý hľadá staré veci v zemi', 'človek, ktorý stavia domy', 'predavač kníh', '1'),
    ('ďalekohľad', 'prístroj na pozorovanie vzdialených vecí', 'prístroj na varenie', 'hudobný nástroj', '1'),
    ('rovník', 'pomyselná čiara okolo stredu Zeme', 'vysoký vrch', 'rýchly vlak', '1'),
    ('záchranár', 'človek, ktorý pomáha ľuďom v nebezpečenstve', 'človek, ktorý predáva lístky', 'športovec', '1'),
    ('úľ', 'príbytok včiel', 'hniezdo vtákov', 'nora líšky', '1'),
    ('mravenisko', 'príbytok mravcov', 'druh huby', 'jazierko v lese', '1'),
    ('kormidlo', 'riadi sa ním loď', 'meria sa ním čas', 'kreslí sa ním', '1'),
    ('potravina', 'všetko, čo sa dá jesť', 'miesto na spanie', 'druh oblečenia', '1'),
    ('lyžica', 'jeme ňou polievku', 'striháme ňou papier', 'sedíme na nej', '0'),
    ('posteľ', 'spíme v nej', 'varíme v nej', 'píšeme na ňu', '0'),
    ('taška', 'nosíme v nej veci', 'svieti na nebi', 'rastie v lese', '0'),
    ('hrebeň', 'češeme si ním vlasy', 'krájame ním chlieb', 'píšeme ním úlohy', '0'),
    ('mydlo', 'umývame sa ním', 'jeme ho na raňajky', 'hráme sa ním futbal', '0'),
    ('uterák', 'utierame sa ním', 'kopeme ním jamu', 'svietime ním v tme', '0'),
    ('baterka', 'svietime ňou v tme', 'pijeme z nej', 'sedíme na nej', '0'),
    ('metla', 'zametáme ňou', 'píšeme ňou', 'jeme ňou', '0'),
    ('nožnice', 'striháme nimi', 'pijeme z nich', 'obúvame si ich', '0'),
    ('vedro', 'nosíme v ňom vodu', 'kreslíme ním obrázky', 'spíme v ňom', '0'),
    ('šál', 'dávame si ho okolo krku', 'jeme ho na obed', 'zametáme ním', '0'),
    ('zošit', 'píšeme doň úlohy', 'varíme v ňom', 'nosíme ho na nohách', '0'),
    ('lavica', 'sedíme na nej', 'pijeme z nej', 'nosíme ju na hlave', '0'),
    ('poštár', 'človek, ktorý nosí listy', 'človek, ktorý pečie koláče', 'zviera v lese', '0'),
    ('kaderník', 'človek, ktorý strihá vlasy', 'človek, ktorý vozí ľudí autobusom', 'druh kvetu', '0'),
    ('vodič', 'človek, ktorý riadi auto', 'človek, ktorý šije šaty', 'druh ovocia', '0'),
    ('predavač', 'človek, ktorý predáva v obchode', 'človek, ktorý hasí požiare', 'strom', '0'),
    ('zubár', 'lekár, ktorý lieči zuby', 'človek, ktorý chová včely', 'druh pečiva', '0'),
    ('sneh', 'biele vločky, ktoré padajú v zime', 'horúci piesok', 'zelená tráva', '0'),
    ('dúha', 'farebný oblúk na oblohe', 'druh stromu', 'hlboká rieka', '0'),
    ('maják', 'veža, ktorá svieti lodiam na cestu', 'veľký čln', 'druh ryby', '1'),
    ('prístav', 'miesto, kde zastavujú lode', 'stanica pre vlaky', 'lúka v horách', '1'),
    ('vodopád', 'voda, ktorá padá zo skaly', 'dážď v lete', 'veľké jazero', '1'),
    ('sídlisko', 'časť mesta s mnohými domami', 'hniezdo vtákov', 'veľká záhrada', '1'),
    ('múzeum', 'miesto, kde si pozeráme vzácne a staré veci', 'obchod s potravinami', 'ihrisko pre deti', '1'),
    ('ovocinár', 'človek, ktorý pestuje ovocie', 'človek, ktorý opravuje autá', 'druh vtáka', '1'),
    ('tlmočník', 'človek, ktorý prekladá reč z jedného jazyka do druhého', 'človek, ktorý stavia mosty', 'hudobný nástroj', '1'),
    ('mikroskop', 'prístroj, ktorým vidíme veľmi malé veci', 'prístroj na varenie', 'hudobný nástroj', '1'),
    ('semafor', 'svetlá, ktoré riadia premávku', 'druh zmrzliny', 'hračka do vody', '1'),
    ('nosorožec', 'veľké zviera s rohom na nose', 'malý vták', 'ryba v rieke', '1'),
    ('bocian', 'veľký vták s dlhými nohami a červeným zobákom', 'malý chrobák', 'zviera, ktoré žije v nore', '1'),
    ('údolie', 'nízke miesto medzi horami', 'vrchol kopca', 'široká cesta', '1'),
    ('studňa', 'hlboká jama, z ktorej čerpáme vodu', 'vysoká veža', 'malý potok', '1'),
    ('pieskovisko', 'miesto s pieskom, kde sa hrajú deti', 'miesto na plávanie', 'obchod s hračkami', '1'),
    ('kompót', 'ovocie zaliate sladkou vodou v pohári', 'druh mäsa', 'teplá polievka', '1'),
    ('hájnik', 'človek, ktorý sa stará o les', 'človek, ktorý predáva lístky', 'druh huby', '1'),
    ('murár', 'človek, ktorý stavia steny z tehál', 'človek, ktorý lieči zvieratá', 'človek, ktorý hrá na husliach', '1'),
    ('veterinár', 'lekár, ktorý lieči zvieratá', 'človek, ktorý predáva zeleninu', 'človek, ktorý riadi lietadlo', '1'),
    ('glóbus', 'guľa s mapou sveta', 'lopta na futbal', 'druh ovocia', '1'),
    ('ozvena', 'zvuk, ktorý sa vráti späť od skál', 'tichá hudba', 'veľký zvon', '1'),
    ('Bez práce nie sú koláče.', 'Kto nepracuje, nič nemá.', 'Koláče sú zdravé.', 'Piecť je ľahké.', '2'),
    ('Ranné vtáča ďalej doskáče.', 'Kto skoro vstáva, viac urobí.', 'Vtáky skáču ďaleko.', 'Ráno je zima.', '2'),
    ('Kto druhému jamu kope, sám do nej padá.', 'Kto chce druhému ublížiť, ublíži sebe.', 'Kopať jamy je ťažké.', 'Do jamy sa nepadá.', '2'),
    ('Komu niet rady, tomu niet pomoci.', 'Kto nepočúva dobrú radu, tomu sa nedá pomôcť.', 'Rady sú zbytočné.', 'Pomoc je vždy blízko.', '2'),
    ('Sľuby sa majú plniť.', 'Čo sľúbiš, to urob.', 'Sľubovať je zakázané.', 'Sľuby sú drahé.', '2'),
    ('Trpezlivosť ruže prináša.', 'Kto vie čakať, dočká sa dobrého.', 'Ruže rastú rýchlo.', 'Čakať sa nemá.', '2'),
    ('Aký otec, taký syn.', 'Deti bývajú podobné rodičom.', 'Otec je vyšší ako syn.', 'Syn má iné meno.', '2'),
    ('Lepšie neskoro ako nikdy.', 'Je dobré urobiť niečo, aj keď neskoro.', 'Treba chodiť neskoro.', 'Nikdy nie je neskoro spať.', '2'),
    ('Všetko zlé je na niečo dobré.', 'Aj z nešťastia môže vzísť niečo dobré.', 'Zlé veci sú dobré.', 'Dobré veci sú zlé.', '2'),
    ('Kto sa smeje naposledy, ten sa smeje najlepšie.', 'Kto vyhrá na konci, ten sa teší najviac.', 'Smiať sa je zakázané.', 'Smiech je hlučný.', '2'),
    ('Kto nič nerobí, nič nepokazí.', 'Chyby robí iba ten, kto pracuje.', 'Práca je zlá.', 'Kaziť veci je dobré.', '2'),
    ('Komu sa nelení, tomu sa zelení.', 'Kto je usilovný, tomu sa darí.', 'Zelená farba je pekná.', 'Lenivým sa darí.', '2'),
    ('Hlad je najlepší kuchár.', 'Hladnému chutí každé jedlo.', 'Kuchári sú hladní.', 'Hlad je dobrý.', '2'),
    ('Čo môžeš urobiť dnes, neodkladaj na zajtra.', 'Prácu treba urobiť hneď.', 'Zajtra je lepší deň.', 'Dnes sa nepracuje.', '2'),
    ('Pýtaj sa, nebudeš blúdiť.', 'Kto sa pýta, ľahšie nájde cestu.', 'Blúdiť je zábava.', 'Otázky sú zakázané.', '2'),
    ('Vrana k vrane sadá.', 'Podobní ľudia sa radi stretávajú.', 'Vrany sedia na strome.', 'Vrany sú čierne.', '2'),
    ('Opakovanie je matka múdrosti.', 'Kto si učivo opakuje, lepšie ho vie.', 'Matka je múdra.', 'Opakovať sa nemá.', '2'),
    ('Nechváľ deň pred večerom.', 'Nehodnoť nič, kým sa to neskončí.', 'Večer je krajší ako deň.', 'Deň treba chváliť.', '2'),
    ('Kto sa bojí, nech nechodí do lesa.', 'Kto sa bojí ťažkostí, nech sa do veci nepúšťa.', 'V lese je vždy tma.', 'Do lesa sa nechodí.', '2'),
    ('Múdrejší ustúpi.', 'Rozumný človek sa zbytočne neháda.', 'Múdri sú slabí.', 'Ustúpiť je hanba.', '2'),
    ('Darovanému koňovi na zuby nepozeraj.', 'Dar prijmi s vďakou a nehľadaj na ňom chyby.', 'Kone majú pekné zuby.', 'Darčeky treba vrátiť.', '2'),
    ('Kto neskoro chodí, sám sebe škodí.', 'Kto mešká, ten príde o niečo dobré.', 'Chodiť pomaly je zdravé.', 'Večer treba skoro spať.', '2'),
    ('Kto hľadá, nájde.', 'Kto sa snaží, dosiahne, čo chce.', 'Veci sa stále strácajú.', 'Hľadať je zbytočné.', '2'),
    ('Čo sa za mladi naučíš, na starobu akoby si našiel.', 'Čo sa naučíš ako dieťa, zíde sa ti celý život.', 'Starí ľudia veľa hľadajú.', 'Učiť sa treba až v starobe.', '2'),
    ('Niet dymu bez ohňa.', 'Každá reč má nejakú príčinu.', 'Oheň vždy dymí.', 'Dym je nebezpečný.', '2'),
    ('Tichá voda brehy myje.', 'Aj tichý človek môže veľa dokázať.', 'Voda je vždy tichá.', 'Brehy treba umývať.', '2'),
    ('Ako sa do hory volá, tak sa z hory ozýva.', 'Ako sa správaš k druhým, tak sa správajú aj oni k tebe.', 'V horách je ozvena.', 'Do hory sa nevolá.', '2'),
    ('Nie je všetko zlato, čo sa blyští.', 'Nie všetko, čo je pekné, je aj dobré.', 'Zlato sa vždy blyští.', 'Zlato je všade.', '2'),
    ('Dvakrát meraj, raz strihaj.', 'Najprv si všetko dobre premysli, potom konaj.', 'Strihať treba rýchlo.', 'Merať je zbytočné.', '2'),
    ('Lepší vrabec v hrsti ako holub na streche.', 'Lepšie je mať málo isté ako veľa neisté.', 'Vrabce sú lepšie ako holuby.', 'Holuby sedia na streche.', '2'),
    ('Ráno múdrejšie večera.', 'Ťažké rozhodnutie je lepšie urobiť po odpočinku.', 'Ráno je skôr ako večer.', 'Večer sa neučí.', '2'),
    ('Na chybách sa človek učí.', 'Z chýb sa môžeme poučiť.', 'Chyby sú dobré.', 'Kto robí chyby, nič nevie.', '2'),
    ('Kde je vôľa, tam je cesta.', 'Kto naozaj chce, nájde spôsob.', 'Cesty sú všade.', 'Vôľa je cesta.', '2'),
    ('Jablko nepadá ďaleko od stromu.', 'Deti sú podobné svojim rodičom.', 'Jablká padajú zo stromov.', 'Strom je blízko.', '2'),
    ('Čistota pol zdravia.', 'Kto dodržiava čistotu, je zdravší.', 'Zdravie je čisté.', 'Polovica ľudí je zdravá.', '2'),
    ('Dobrá rada nad zlato.', 'Dobrá rada má veľkú cenu.', 'Zlato je drahé.', 'Rady sa nepočúvajú.', '2'),
    ('Aká práca, taká pláca.', 'Za dobrú prácu je dobrá odmena.', 'Práca je ťažká.', 'Kto nepracuje, dostane viac.', '2'),
    ('Kto rýchlo dáva, dvakrát dáva.', 'Rýchla pomoc má dvojnásobnú cenu.', 'Dávať treba dvakrát.', 'Rýchlo sa nedáva.', '2'),
    ('Všade dobre, doma najlepšie.', 'Domov je najmilšie miesto.', 'Všade je rovnako.', 'Doma je nuda.', '2'),
    ('Sýty hladnému neverí.', 'Kto nemá núdzu, nerozumie tomu, kto ju má.', 'Hladní ľudia veľa jedia.', 'Sýty človek nejedáva.', '2'),
    ('Iný kraj, iný mrav.', 'V každom kraji majú iné zvyky.', 'Všetky kraje sú rovnaké.', 'Mrav je zlý.', '2'),
    ('Strach má veľké oči.', 'Keď sa bojíme, vidíme nebezpečenstvo väčšie, ako je.', 'Strach vidí dobre.', 'Veľké oči sú pekné.', '2'),
    ('Ako si ustelieš, tak budeš spať.', 'Ako si čo pripravíš, tak sa ti to podarí.', 'Posteľ treba ustlať ráno.', 'Spať treba dlho.', '2'),
    ('Mlčať je zlato.', 'Niekedy je lepšie nič nepovedať.', 'Zlato je tiché.', 'Kto mlčí, je bohatý.', '2'),
]
write('exam16', ['id', 'word', 'answer1', 'answer2', 'answer3', 'category'], EX16)

# --------------------------------------------------------------- exercise 17
# Nonsense syllables to read: Slovak spelling and onsets, never a Slovak word
# (no word of the other exercises, none the spelling dictionary knows),
# each item once. Easy: consonant + vowel; medium: consonant, vowel,
# consonant; hard: a Slovak cluster with l or r, then vowel, consonant,
# vowel; pairs: two items that differ in di/dy, ti/ty or ni/ny only.
CONS17 = 'bcčdfghjklmnprsštvzž'
VOW17 = 'aeiouy'
SOFT17 = set('cčjšž')  # y is never written after these
CLUSTERS17 = ['bl', 'br', 'dl', 'dr', 'hl', 'hr', 'kl', 'kr', 'ml', 'mr', 'pl', 'pr', 'sl', 'sr',
              'tl', 'tr', 'vl', 'vr', 'zl', 'zr']
FINAL17 = 'bdkmnprstvz'
# Syllables that would read as rude words are never offered.
AVOID17 = {'jeb', 'hov', 'kur', 'pic', 'sra', 'ser', 'kok', 'cur', 'pip', 'sop', 'sos', 'pič', 'kut',
           'čur', 'piča', 'srač', 'hovn', 'kak', 'kaka', 'sral', 'prd', 'prdel', 'srom'}


def text_words():
    """Every word of the other exercises' texts, lower case."""
    words = set()
    for name in os.listdir(OUT):
        if not name.endswith('.tsv') or name in ('exam17.tsv', 'exam3.tsv', 'spoken.tsv'):
            continue
        with open(os.path.join(OUT, name), encoding='utf-8') as f:
            header = f.readline().rstrip('\n').split('\t')
            cols = [i for i, c in enumerate(header) if c in (
                'word', 'word1', 'word2', 'word3', 'word4', 'word5', 'word6', 'answer1', 'answer2', 'answer3')]
            for line in f:
                fields = line.rstrip('\n').split('\t')
                for i in cols:
                    for w in re.split(r'\W+', fields[i].replace('.', '').lower()):
                        if w:
                            words.add(w)
    return words


def spellable(s):
    return not any(s[i] in SOFT17 and s[i + 1] == 'y' for i in range(len(s) - 1))


def nonsense(candidates):
    known = text_words()
    cands = [c for c in dict.fromkeys(candidates)
             if spellable(c) and c not in known and not any(a in c for a in AVOID17)]
    real = known_words(cands)
    return [c for c in cands if c not in real]


easy = nonsense([c + v for c in CONS17 for v in VOW17])
medium = nonsense([c + v + f for c in CONS17 for v in VOW17 for f in FINAL17])
hard = nonsense([k + v + c + w for k in CLUSTERS17 for v in VOW17 for c in 'bdklmnpstvz' for w in 'aeou'])
rnd.shuffle(medium)
rnd.shuffle(hard)
rows = [(s, '0') for s in easy[:60]]
rows += [(s, '1') for s in medium[:120]]
rows += [(s, '2') for s in hard[:60]]
used = {r[0] for r in rows}
pairs = []
for c in 'dtn':
    bases = [(c + 'i' + k + v, c + 'y' + k + v) for k in 'bdklmnprstvz' for v in 'aeou']
    ok = set(nonsense([x for b in bases for x in b]))
    picked = [b for b in bases if b[0] in ok and b[1] in ok and b[0] not in used and b[1] not in used]
    rnd.shuffle(picked)
    pairs += picked[:20]
rnd.shuffle(pairs)
rows += [(f'{a}/{b}' if rnd.random() < 0.5 else f'{b}/{a}', '3') for a, b in pairs]
write('exam17', ['id', 'word', 'category'], rows)

# ---------------------------------------------------------------- motivation
MOT = [('Výborne!', 0), ('Paráda!', 0), ('Skvelá práca!', 0), ('Super!', 0), ('Bravó!', 0),
       ('Dobre!', 1), ('Pekne!', 1), ('Ide ti to.', 1), ('Len tak ďalej!', 1), ('Dobrá práca.', 1),
       ('Skús to znova.', 2), ('Nevzdávaj sa!', 2), ('Nabudúce to pôjde lepšie.', 2),
       ('Precvič si to ešte raz.', 2), ('Nevadí, skús znova.', 2)]
write('motivation', ['id', 'word', 'type'], MOT)

# ------------------------------------------------------------ spoken forms
# What the synthesiser is to say where it would teach the wrong sound: a
# respelling (ď, ť, ň for a soft, y for a hard consonant) or espeak phonemes
# in [[ ]]. `foreign` is "1" when d, t, n before i read hard in the whole
# word, or lists the foreign word forms of a sentence.
SPOKEN = {
    # vowelless words the synthesiser would spell letter by letter
    'hlt': ("[[h'l-t]]", ''), 'mlč': ("[[m'l-tS]]", ''), 'kĺb': ("[[k'l:p]]", ''),
    # native words read hard
    'zvonica': ('zvoňica', ''), 'kohútik': ('kohúťik', ''), 'Mladí hasiči cvičia.': ('Mlaďí hasiči cvičia.', ''),
    # foreign words read soft
    'tiger': ('tyger', '1'), 'tím': ('tým', '1'), 'tipovať': ('typovať', '1'),
    'dinosaurus': ('dynosaurus', '1'), 'gymnastika': ('gymnastyka', '1'),
    'turisti': ('turisty', '1'), 'cyklisti': ('cyklisty', '1'), 'tenisti': ('tenisty', '1'),
    'huslisti': ('huslisty', '1'), 'futbalisti': ('futbalisty', '1'), 'hokejisti': ('hokejisty', '1'),
    'motoristi': ('motoristy', '1'), 'nikel': ('nykel', '1'), 'klinika': ('klinyka', '1'),
    'tunika': ('tunyka', '1'),
    'kandidát': ('kandydát', '1'), 'kondícia': ('kondýcia', '1'), 'tipy': ('typy', '1'),
    'gitaristi': ('gitaristy', '1'), 'atléti': ('atléty', '1'), 'piloti': ('piloty', '1'),
    'klaviristi': ('klaviristy', '1'), 'akrobati': ('akrobaty', '1'),
    'kandidátka': ('kandydátka', '1'), 'kondičný': ('kondyčný', '1'), 'tímy': ('týmy', '1'),
    'tinktúra': ('tynktúra', '1'), 'niklový': ('nyklový', '1'),
    'Tiger má pruhy.': ('Tyger má pruhy.', 'tiger'),
    'Turisti idú na túru.': ('Turisty idú na túru.', 'turisti'),
    'Cyklisti jazdia na bicykloch.': ('Cyklisty jazdia na bicykloch.', 'cyklisti'),
    'Cyklisti jazdili po ceste.': ('Cyklisty jazdili po ceste.', 'cyklisti'),
    'Dinosaurus bol obrovský.': ('Dynosaurus bol obrovský.', 'dinosaurus'),
    'Nový tím vyhral zápas.': ('Nový tým vyhral zápas.', 'tím'),
    'Cyklisti majú prilby.': ('Cyklisty majú prilby.', 'cyklisti'),
    'Na klinike pracujú chirurgovia.': ('Na klinyke pracujú chirurgovia.', 'klinike chirurgovia'),
    # foreign words the synthesiser already reads hard
    'lokomotíva': ('', '1'), 'matematikár': ('', '1'), 'univerzita': ('', '1'),
    'Na hodine matematiky počítame.': ('', 'matematiky'),
    'Na atletike behávame.': ('', 'atletike'),
    'Pani učiteľka diktuje diktát.': ('', 'diktuje diktát'),
    'Na hodine informatiky pracujeme s počítačom.': ('', 'informatiky'),
    'Mechanik opravuje pneumatiky.': ('', 'pneumatiky'),
    'Na klinike pracuje nová lekárka.': ('Na klinyke pracuje nová lekárka.', 'klinike'),
    'Tenisti hrajú na kurte.': ('Tenisty hrajú na kurte.', 'tenisti'),
    'Tunika je dlhé tričko.': ('Tunyka je dlhé tričko.', 'tunika'),
    'Na štadióne hrajú futbalisti.': ('Na štadióne hrajú futbalisty.', 'štadióne futbalisti'),
    'Dirigent diriguje orchester.': ('', 'dirigent diriguje'),
    'Kandidát dostal diplom.': ('Kandydát dostal diplom.', 'kandidát'),
}
write('spoken', ['id', 'word', 'spoken', 'foreign'], [(w, s, f) for w, (s, f) in SPOKEN.items()])
