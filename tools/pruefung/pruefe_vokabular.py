#!/usr/bin/env python3
"""Check the vocabulary sources against Whitaker's Words (and Collatinus).

Reads data/vokabular/*.txt and data/sonderformen/*.txt through the vocabulary
builder (its --quellenliste), runs every headword, principal form and special
form through whitakers-words in one batch and reports each disagreement as `file:line: headword: what`, grouped by kind,
with a count per kind. The report is advice for the maintainers: the exit
code is always 0. See README.md beside this script.
"""

import argparse
import fnmatch
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unicodedata
from collections import defaultdict

HIER = os.path.dirname(os.path.abspath(__file__))
QUELLE = os.path.normpath(os.path.join(HIER, "..", ".."))
COLLATINUS = "/usr/share/collatinus/data/lemmes.la"
WHITAKERS = "whitakers-words"
VOKABELBAU = os.path.join(QUELLE, "build", "tools", "vokabelbau", "vokabelbau")
TRENNER = "qxqxq"  # a word whitakers never knows; separates the answers

# Kinds of disagreement, in the order of the report.
ARTEN = [
    ("unbekannt", "form not recognised at all"),
    ("fremdes-lemma", "recognised only under another lemma or word class"),
    ("genus", "other gender"),
    ("klasse", "other declension or conjugation class"),
    ("stammform", "principal form or headword not offered for the lemma"),
    ("sonderform", "special form: analysis not offered"),
]

# ---------------------------------------------------------------------------
# Reading the sources


class Eintrag:
    def __init__(self, datei, zeile, stichwort):
        self.datei, self.zeile, self.stichwort = datei, zeile, stichwort
        self.wortart, self.klasse, self.artzeile = "", "-", zeile
        self.formen, self.formenzeile = [], zeile
        self.merkmale = set()

    def form(self, i):
        return self.formen[i] if i < len(self.formen) else ""

    def ist_deponens(self):
        return bool(self.merkmale & {"deponens", "semideponens"})


class Sonderform:
    def __init__(self, datei, zeile, stichwort, wortart, form, beschreibungen):
        self.datei, self.zeile = datei, zeile
        self.stichwort, self.wortart = stichwort, wortart
        self.form, self.beschreibungen = form, beschreibungen


def feld(text):
    return re.sub(r"\\(.)", lambda m: {"t": "\t", "n": "\n"}.get(m.group(1), m.group(1)), text)


def lies_quellen(programm, daten, wurzel):
    """The entries and special forms as the vocabulary builder reads them
    (its --quellenliste), or None with the builder's errors on stderr."""
    lauf = subprocess.run([programm, "--vokabular", os.path.join(daten, "vokabular"),
                           "--sonderformen", os.path.join(daten, "sonderformen"), "--quellenliste", "-"],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, encoding="utf-8", errors="replace")
    if lauf.returncode != 0:
        sys.stderr.write(lauf.stderr)
        return None
    eintraege, formen = [], []
    for zeile in lauf.stdout.splitlines():
        t = [feld(x) for x in zeile.split("\t")]
        datei = os.path.relpath(t[1], wurzel)
        if t[0] == "eintrag":
            e = Eintrag(datei, int(t[2]), t[3])
            e.wortart, e.klasse = t[4], t[5]
            e.artzeile = int(t[6]) or e.zeile
            e.formen = t[7:10]
            e.formenzeile = int(t[10]) or e.zeile
            e.merkmale = set(t[11].split())
            eintraege.append(e)
        elif t[0] == "sonderform":
            vorige = formen[-1] if formen else None
            if vorige and (vorige.datei, vorige.zeile) == (datei, int(t[2])):
                vorige.beschreibungen.append(t[6].split())
            else:
                formen.append(Sonderform(datei, int(t[2]), t[3], t[4], t[5], [t[6].split()]))
    return eintraege, formen


def zeilen(pfad):
    with open(pfad, encoding="utf-8", errors="replace") as f:
        for nr, zeile in enumerate(f, 1):
            zeile = zeile.strip()
            if zeile and not zeile.startswith("#"):
                yield nr, zeile


# ---------------------------------------------------------------------------
# Running whitakers-words and reading its answers

WORTARTEN_W = {"N", "V", "VPAR", "ADJ", "ADV", "PRON", "NUM", "PREP", "CONJ", "INTERJ",
               "SUPINE", "TACKON", "PREFIX", "SUFFIX", "PACK", "X"}
ANALYSE = re.compile(r"^(\S+)\s+([A-Z]+)\b\s*(.*)$")
WOERTERBUCH = re.compile(r"^(.*?)\s*\b(N|V|ADJ|ADV|PRON|NUM|PREP|CONJ|INTERJ|PACK|X)\b([^\[]*)\[([A-Z]{5})\]")
TEMPORA = {"PRES", "IMPF", "FUT", "PERF", "PLUP", "FUTP"}
MODI = {"IND", "SUB", "IMP", "INF", "PPL"}
GENERA_VERBI = {"ACTIVE", "PASSIVE"}
GRADE = {"POS", "COMP", "SUPER"}


def norm(text):
    """Compare forms without case, accents, j or v."""
    text = unicodedata.normalize("NFD", text)
    text = "".join(c for c in text if unicodedata.category(c) != "Mn").lower()
    return re.sub(r"[^a-z]", "", text.replace("j", "i").replace("v", "u"))


class Lemma:
    """One dictionary line of whitakers' answer."""

    def __init__(self, zeile="", wortart="", rest=""):
        self.zeile = zeile.strip()
        self.wortart = wortart
        self.teile = []  # the principal parts as written
        varianten = []
        kopf = zeile.strip()
        for teil in kopf.split(","):
            teil = teil.strip()
            if teil == "-":  # a part whitakers does not know keeps its place
                self.teile.append("")
                continue
            if not teil or teil.startswith("("):
                continue
            wort = teil.split()[0]
            m = re.match(r"^([a-zA-Z]+)\(([a-z]+)\)$", wort)  # abivi(ii): abivi or abii
            if m:
                basis, kurz = m.groups()
                self.teile.append(basis)
                varianten.append(basis[:-3] + kurz if basis.endswith("ivi") else kurz)
                continue
            self.teile.append(re.sub(r"[^a-zA-Z]", "", wort))
        self.schluessel = {norm(t) for t in self.teile + varianten if t}
        m = re.search(r"\((\d)(?:st|nd|rd|th)\)", rest)
        self.ordnung = int(m.group(1)) if m else 0
        genus = [t for t in rest.split() if t in ("M", "F", "N", "C", "X")]
        self.genus = genus[0] if genus else ""
        self.deponens = "DEP" in rest.split() or "SEMIDEP" in rest.split()

    def bekannt(self):
        return bool(self.schluessel) and self.wortart != "PACK"


class Analyse:
    def __init__(self, form, wortart, felder):
        self.form, self.wortart = form, wortart
        self.lemma = None
        toks = felder.split()
        zahlen = [t for t in toks[:2] if t.isdigit()]
        self.gruppe = int(zahlen[0]) if zahlen else 0
        self.variante = int(zahlen[1]) if len(zahlen) > 1 else 0
        rest = toks[len(zahlen):]
        self.kasus = self.numerus = self.genus = self.tempus = ""
        self.genus_verbi = self.modus = self.person = self.grad = ""
        if wortart == "V":
            for t in rest:
                if t in TEMPORA and not self.tempus:
                    self.tempus = t
                elif t in GENERA_VERBI:
                    self.genus_verbi = t
                elif t in MODI:
                    self.modus = t
                elif t.isdigit() and not self.person:
                    self.person = t
                elif t in ("S", "P", "X") and not self.numerus:
                    self.numerus = t
        elif wortart in ("N", "ADJ", "PRON", "NUM", "VPAR", "SUPINE"):
            if len(rest) >= 3:
                self.kasus, self.numerus, self.genus = rest[0], rest[1], rest[2]
            for t in rest[3:]:
                if t in GRADE:
                    self.grad = t
                elif t in TEMPORA and not self.tempus:
                    self.tempus = t
                elif t in GENERA_VERBI:
                    self.genus_verbi = t
        elif wortart == "ADV":
            self.grad = next((t for t in toks if t in GRADE), "")

    def text(self):
        if self.wortart == "V":
            felder = (self.tempus, self.genus_verbi, self.modus, self.person + self.numerus)
        else:
            felder = (self.kasus, self.numerus, self.genus, self.tempus, self.genus_verbi, self.grad)
        name = self.lemma.teile[0] if self.lemma and self.lemma.teile else "?"
        return " ".join([name or "?", self.wortart] + [f for f in felder if f])


class Antwort:
    """Whitakers' analyses of one word.

    Whitakers prints a group of analysis lines, then the dictionary line(s) of
    their entry, then the meaning. Analysis lines after a dictionary line and
    before the meaning (a supine, a second stem) belong to that entry; a
    dictionary line with no analyses of its own is a variant of the entry above.
    """

    def __init__(self, zeilen):
        self.analysen = []
        offen, letzte, gruppe = [], None, []
        for zeile in zeilen:
            if "========   UNKNOWN" in zeile:
                continue
            w = WOERTERBUCH.match(zeile)
            if w:
                lemma = Lemma(w.group(1), w.group(2), w.group(3))
                if offen:
                    gruppe = offen
                else:
                    gruppe = [kopie(a, lemma) for a in gruppe]
                for a in gruppe:
                    a.lemma = lemma
                self.analysen.extend(gruppe)
                offen, letzte = [], lemma
                continue
            a = ANALYSE.match(zeile)
            if a and a.group(2) in WORTARTEN_W and (len(a.group(1)) >= 20 or zeile[20:21] == " "):
                if a.group(2) not in ("TACKON", "PREFIX", "SUFFIX"):
                    offen.append(Analyse(a.group(1).replace(".", ""), a.group(2), a.group(3)))
                continue
            for x in offen:  # a meaning or a remark closes the group
                x.lemma = letzte
            self.analysen.extend(offen)
            offen = []
        for x in offen:
            x.lemma = letzte
        self.analysen.extend(offen)
        for x in self.analysen:
            if x.lemma is None:
                x.lemma = Lemma()
        self.unbekannt = not self.analysen


def kopie(analyse, lemma):
    neu = Analyse.__new__(Analyse)
    neu.__dict__.update(analyse.__dict__)
    neu.lemma = lemma
    return neu


def frage_whitakers(woerter, programm):
    """One whitakers process for all words; returns {word: Antwort}."""
    woerter = sorted(set(woerter))
    antworten = {}
    with tempfile.TemporaryDirectory(prefix="pruefung-") as ordner:
        eingabe = os.path.join(ordner, "woerter.txt")
        with open(eingabe, "w", encoding="utf-8") as f:
            for w in woerter:
                f.write("%s\n%s\n" % (w, TRENNER))
        lauf = subprocess.run([programm, eingabe], cwd=ordner, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=False)
    text = lauf.stdout.decode("utf-8", errors="replace").splitlines()
    stueck, i = [], 0
    for zeile in text:
        if zeile.startswith(TRENNER) and "UNKNOWN" in zeile:
            if i < len(woerter):
                antworten[woerter[i]] = Antwort(stueck)
            stueck, i = [], i + 1
        else:
            stueck.append(zeile)
    if i != len(woerter):
        print("pruefe_vokabular: whitakers-words answered %d of %d words; the rest count as unknown"
              % (i, len(woerter)), file=sys.stderr)
    return antworten


# ---------------------------------------------------------------------------
# Collatinus: lemma, model, stems and gender (facts only)

C_MODELLE = {
    "a": "uita epulae leda roma aeneas cometes cybele dea amo do imitor",
    "o": "lupus samus liberi deus filius perseus delos templum arpinum castra virus ilion puer ager "
         "doctus multus nonus aureus meus miser pulcher unus alter deni artios",
    "3": "miles honor aer tethys opes dos corpus ciuis thales poesis manes turris uis nauis apis "
         "mare moenia animal",
    "i": "fortis felix facilis infans acer diues plus uetus deterior audio scio potior",
    "u": "manus acus lacus domus cornu",
    "e": "res dies moneo uereor licet",
    "k": "lego dico sequor",
    "g": "capio facio patior morior",
    "-": "fero uolo nolo malo fio sum absum possum prosum eo aio edo",
}


# collatinus leaves the stems of regular verbs empty: ending of the lemma, perfect, supine
REGELMAESSIG = {"amo": ("o", "aui", "atum"), "moneo": ("eo", "ui", "itum"), "audio": ("io", "iui", "itum")}


class Collatinus:
    def __init__(self, pfad):
        self.lemmata = defaultdict(list)
        self.modell = {}
        for k, namen in C_MODELLE.items():
            for n in namen.split():
                self.modell[n] = k
        eltern = {}
        modelle = os.path.join(os.path.dirname(pfad), "modeles.la")
        if os.path.exists(modelle):
            name = None
            with open(modelle, encoding="utf-8", errors="replace") as f:
                for z in f:
                    if z.startswith("modele:"):
                        name = z[7:].strip()
                    elif z.startswith("pere:") and name:
                        eltern[name] = z[5:].strip()
        self.eltern = eltern
        if not os.path.exists(pfad):
            return
        with open(pfad, encoding="utf-8", errors="replace") as f:
            for z in f:
                if z.startswith("!") or "|" not in z:
                    continue
                felder = z.rstrip("\n").split("|")
                if len(felder) < 5:
                    continue
                kopf = norm(re.sub(r"\d+$", "", felder[0].split("=")[0]))
                indik = felder[4]
                perfekt = [norm(s) + "i" for s in felder[2].split(",") if norm(s)]
                supin = [norm(s) + "um" for s in felder[3].split(",") if norm(s)]
                regel = REGELMAESSIG.get(felder[1])
                if regel and not perfekt and kopf.endswith(regel[0]):
                    stamm = kopf[: -len(regel[0])]
                    perfekt, supin = [stamm + regel[1]], [stamm + regel[2]]
                self.lemmata[kopf].append({
                    "modell": felder[1], "perfekt": perfekt, "supin": supin,
                    "genus": {g for g in ("m", "f", "n") if re.search(r"\b%s\." % g, indik)},
                })

    def klasse(self, modell):
        for _ in range(10):
            if modell in self.modell:
                return self.modell[modell]
            modell = self.eltern.get(modell, "")
        return ""

    def finde(self, stichwort):
        return self.lemmata.get(norm(stichwort), [])


# ---------------------------------------------------------------------------
# The checks

DEKL = {1: "a", 2: "o", 3: "kig", 4: "u", 5: "e"}
KONJ = {1: "a", 2: "e", 3: "k", 4: "i"}
KLASSEN_WORTART = {"s": {"N"}, "a": {"ADJ", "NUM", "PRON"}, "v": {"V", "VPAR", "SUPINE"},
                   "d": {"ADV", "NUM", "CONJ"}, "p": {"PRON", "ADJ", "NUM", "N"}, "x": None}
# word classes whose forms are not tied to one whitakers lemma (uniques, derived adverbs)
OHNE_LEMMAPRUEFUNG = {"d", "p", "x"}
KASUS_D = {"Nom": "NOM", "Gen": "GEN", "Dat": "DAT", "Akk": "ACC", "Abl": "ABL"}
TEMPUS_D = {"Praes": "PRES", "Impf": "IMPF", "Fut": "FUT", "Fut1": "FUT", "Perf": "PERF",
            "Plqpf": "PLUP", "Fut2": "FUTP"}
GRAD_D = {"Pos": "POS", "Komp": "COMP", "Superl": "SUPER"}
GENUS_W = {"M": "m", "F": "f", "N": "n", "C": "p"}


class Befund:
    def __init__(self, art, datei, zeile, stichwort, text, form=""):
        self.art, self.datei, self.zeile = art, datei, zeile
        self.stichwort, self.text, self.form = stichwort, text, form

    def zeile_text(self):
        return "%s:%d: %s: %s" % (self.datei, self.zeile, self.stichwort, self.text)


def schluessel_von(e):
    keys = {norm(e.stichwort)}
    if e.wortart == "v":
        keys |= {norm(f.split()[0]) for f in e.formen[:1] if f}
    return keys - {""}


def passt(analyse, wortarten):
    return wortarten is None or analyse.wortart in wortarten


def gleich(wert, erwartet):
    """Whitakers writes X for 'any' and C for masculine or feminine."""
    return wert in erwartet or wert == "X" or (wert == "C" and bool(set(erwartet) & {"M", "F"}))


VORSILBEN = set("a ab abs ad af ag al am an ap ar as at co com con col cor de di dis dif ex e ef in im il ir "
                "ob of op per prae pro prod re red sub suf sup sus trans tra circum inter praeter intro "
                "super ante post".split())


def eigenes_lemma(a, keys, stichwort):
    """Whether analysis a belongs to the entry: whitakers names no lemma or the
    form itself (its list of unique forms), shares a principal part with the
    entry, or, for a compound verb, names the simple verb (ad-eo for adire)."""
    l = a.lemma
    if not l.bekannt() or l.schluessel & keys:
        return True
    if len(l.schluessel) == 1 and norm(a.form) in l.schluessel:
        return True
    infinitiv = norm(l.teile[1]) if l.wortart == "V" and len(l.teile) > 1 else ""
    wort = norm(stichwort)
    return len(infinitiv) >= 3 and wort.endswith(infinitiv) and wort[: -len(infinitiv)] in VORSILBEN


def kandidaten(antwort, e, wortart, keys):
    """Analyses of the entry's own lemma (or of a lemma whitakers leaves unnamed)."""
    wortarten = KLASSEN_WORTART.get(wortart)
    erlaubt = [a for a in antwort.analysen if passt(a, wortarten)]
    if wortart in OHNE_LEMMAPRUEFUNG:
        return erlaubt
    stichwort = e.stichwort if e is not None else ""
    eigene = [a for a in erlaubt if eigenes_lemma(a, keys, stichwort)]
    if not eigene and wortart == "a":  # participles used as adjectives
        return [a for a in antwort.analysen if a.wortart == "VPAR"]
    if wortart == "s" and e is not None and "pluraletantum" in e.merkmale:
        return [a for a in erlaubt if a.numerus in ("P", "X")]
    if eigene or wortart != "s" or e is None:
        return eigene
    # whitakers files plural-only nouns under a singular and nominalised
    # adjectives or participles under the adjective or verb
    if e.klasse in ("u", "e"):  # no adjective is declined so
        return []
    genus = {"m": "M", "f": "F", "n": "N", "p": "MF"}.get(e.form(1), "MFN")
    return [a for a in antwort.analysen if a.wortart in ("ADJ", "VPAR") and gleich(a.genus, genus)]


def fremde(antwort):
    seen = []
    for a in antwort.analysen:
        t = "%s (%s)" % (a.lemma.teile[0] if a.lemma.teile else a.form, a.wortart)
        if t not in seen:
            seen.append(t)
    return ", ".join(seen[:4]) + (" ..." if len(seen) > 4 else "")


def angebot(kand, n=4):
    seen = []
    for a in kand:
        t = a.text()
        if t not in seen:
            seen.append(t)
    return "; ".join(seen[:n]) + (" ..." if len(seen) > n else "")


class Pruefung:
    def __init__(self, antworten, collatinus, eintraege, mit_sonderformen=()):
        self.mit_sonderformen = set(mit_sonderformen)  # headwords with special forms
        self.antworten = antworten
        self.col = collatinus
        self.befunde = []
        self.index = defaultdict(list)  # normalised headword -> entries
        for e in eintraege:
            self.index[norm(e.stichwort)].append(e)

    def melde(self, art, e, zeile, text, form="", stichwort=None):
        self.befunde.append(Befund(art, e.datei, zeile, stichwort or e.stichwort, text, form))

    def frage(self, form):
        return self.antworten.get(form)

    def suche(self, e, form, zeile, was, wortart=None, keys=None, art="fremdes-lemma", zusatz=""):
        """Whitakers' analyses of one form under the entry's lemma; reports the two
        basic failures (unknown, other lemma) and returns the candidates."""
        wortart = wortart or e.wortart
        antwort = self.frage(form)
        if antwort is None or antwort.unbekannt:
            self.melde("unbekannt", e, zeile, "%s '%s' unbekannt%s%s"
                       % (was, form, self.c_hinweis(e, was), zusatz), form)
            return None
        kand = kandidaten(antwort, e, wortart, keys or schluessel_von(e))
        if not kand:
            self.melde(art, e, zeile, "%s '%s' nur als %s%s%s"
                       % (was, form, fremde(antwort), zusatz,
                          self.doppelt(e, antwort) if art == "fremdes-lemma" else ""), form)
            return None
        return kand

    def doppelt(self, e, antwort):
        """Another entry of the sources that whitakers' lemma names (a second
        spelling of the same word)."""
        for a in antwort.analysen:
            l = a.lemma
            if not l.bekannt() or not passt(a, KLASSEN_WORTART.get(e.wortart)):
                continue
            kopf = l.teile[1] if l.wortart == "V" and len(l.teile) > 1 else l.teile[0]
            for andere in self.index.get(norm(kopf), []):
                if andere is not e and andere.wortart == e.wortart:
                    return " (die Quellen haben auch '%s': %s:%d)" % (andere.stichwort, andere.datei, andere.zeile)
        return ""

    def c_hinweis(self, e, was):
        if was != "Stichwort" or not self.col.finde(e.stichwort):
            return ""
        return " (collatinus kennt das Lemma)"

    # -- entries ---------------------------------------------------------
    def pruefe_eintrag(self, e):
        pruefer = {"v": self.verb, "s": self.nomen, "a": self.adjektiv, "d": self.adverb, "x": self.rest}
        if " " in e.stichwort or e.stichwort.startswith("-") or not e.wortart:
            return
        kand = self.suche(e, e.stichwort, e.zeile, "Stichwort")
        if e.wortart in pruefer:
            pruefer[e.wortart](e, kand)

    def erfuellt(self, e, kand, form, zeile, was, bedingung, erwartet):
        if kand is None:
            return False
        if not any(bedingung(a) for a in kand):
            self.melde("stammform", e, zeile, "%s '%s' ist laut whitakers nicht %s (bietet: %s)"
                       % (was, form, erwartet, angebot(kand)), form)
            return False
        return True

    def lemmata(self, *kandidatenlisten):
        out = []
        for kand in kandidatenlisten:
            for a in kand or []:
                if a.lemma.bekannt() and a.lemma not in out:
                    out.append(a.lemma)
        return out

    def verb(self, e, kand):
        dep = e.ist_deponens()
        self.erfuellt(e, kand, e.stichwort, e.zeile, "Stichwort", lambda a: a.wortart == "V"
                      and a.modus == "INF" and a.tempus == "PRES", "Infinitiv Praesens")
        f1, f2, f3 = (e.form(i) for i in range(3))
        k1 = None
        if f1:
            k1 = self.suche(e, f1, e.formenzeile, "Form 1")
            self.erfuellt(e, k1, f1, e.formenzeile, "Form 1", lambda a: a.wortart == "V" and a.tempus == "PRES"
                          and a.modus == "IND" and gleich(a.numerus, "S")
                          and (a.person == "1" or f1.endswith("t"))
                          and (dep or a.genus_verbi != "PASSIVE"), "1Sg Praes Ind")
        lem = [l for l in self.lemmata(kand, k1) if l.wortart == "V"]
        zusatz = self.stammformen_hinweis(e, lem)
        eigene = [l for l in lem if norm(l.teile[0]) == norm(f1)] if f1 else []
        if eigene and all(l.deponens for l in eigene) and not dep:
            self.melde("stammform", e, e.formenzeile, "whitakers kennt '%s' nur als Deponens; Merkmal deponens "
                       "oder semideponens fehlt" % f1)
        elif eigene and dep and not any(l.deponens for l in eigene) and f1.endswith("or"):
            self.melde("stammform", e, e.formenzeile, "whitakers kennt '%s' nicht als Deponens" % f1)
        if f2:
            wort = f2.split()[0]
            if dep or f2.endswith(" sum"):
                k2 = self.suche(e, wort, e.formenzeile, "Form 2", art="stammform", zusatz=zusatz)
                self.erfuellt(e, k2, wort, e.formenzeile, "Form 2", lambda a: a.wortart == "VPAR"
                              and a.tempus == "PERF", "Partizip Perfekt")
            else:
                k2 = self.suche(e, wort, e.formenzeile, "Perfekt", art="stammform", zusatz=zusatz)
                self.erfuellt(e, k2, wort, e.formenzeile, "Perfekt", lambda a: a.wortart == "V"
                              and a.tempus == "PERF" and a.modus == "IND", "Perfekt")
        if f3 and not dep:
            k3 = self.suche(e, f3, e.formenzeile, "Supin", art="stammform", zusatz=zusatz)
            self.erfuellt(e, k3, f3, e.formenzeile, "Supin", lambda a: a.wortart == "SUPINE" or
                          (a.wortart == "VPAR" and a.tempus in ("PERF", "FUT")), "Supin/PPP")
        elif not f3 and not dep and "ohnepassiv" not in e.merkmale:
            ppp = [l.teile[3] for l in lem if len(l.teile) > 3 and l.teile[3].endswith("us")
                   and not l.teile[3].endswith("urus") and norm(l.teile[0]) == norm(f1)]
            if ppp:
                self.melde("stammform", e, e.formenzeile, "Supin leer, whitakers kennt PPP '%s'%s"
                           % (ppp[0], zusatz), ppp[0])
        self.klasse_pruefen(e, kand, k1, self.verbklasse)

    def stammformen_hinweis(self, e, lem):
        """Whitakers' and collatinus' principal parts of the entry, for the report."""
        teile = []
        for zeile in list(dict.fromkeys(", ".join(t or "-" for t in l.teile) for l in lem))[:2]:
            teile.append("whitakers: " + zeile)
        c = self.col.finde(e.form(0)) if e.form(0) else []
        for x in c[:2]:
            perf = "/".join(x["perfekt"]) or "?"
            sup = "/".join(x["supin"]) or "-"
            teile.append("collatinus: %s, %s" % (perf, sup))
        return " [%s]" % "; ".join(teile) if teile else ""

    def verbklasse(self, e, a):
        if a.wortart not in ("V", "VPAR", "SUPINE"):
            return ""
        ordnung = a.lemma.ordnung if a.lemma.bekannt() and a.lemma.ordnung else 0
        if not ordnung:
            ordnung = 4 if (a.gruppe, a.variante) == (3, 4) else a.gruppe
            if a.gruppe == 3 and a.variante in (2, 3) or a.gruppe >= 5:
                return "-"
        if ordnung == 3:
            return "g" if norm(e.form(0)).endswith("io") or norm(e.form(0)).endswith("ior") else "k"
        return KONJ.get(ordnung, "")

    def nomenklasse(self, e, a):
        if a.wortart not in (("N",) if e.wortart == "s" else ("ADJ", "NUM")):
            return ""
        ordnung = a.lemma.ordnung if a.lemma.bekannt() and a.lemma.ordnung else a.gruppe
        if e.wortart == "a":
            return {1: "o", 2: "o", 3: "i"}.get(ordnung, "")
        return DEKL.get(ordnung, "")

    def klasse_pruefen(self, e, *kandidatenlisten_und_fn):
        *listen, fn = kandidatenlisten_und_fn
        klassen = set()
        for kand in listen:
            for a in kand or []:
                k = fn(e, a)
                if k:
                    klassen.add(k)
        if not klassen:
            return
        if e.klasse == "-" and "-" not in klassen or e.klasse != "-" and not any(e.klasse in k for k in klassen):
            text = "Klasse '%s', whitakers: %s" % (e.klasse, "/".join(sorted(klassen)))
            c = [self.col.klasse(x["modell"]) for x in self.col.finde(e.stichwort if e.wortart != "v" else e.form(0))]
            c = sorted({k for k in c if k})
            if c:
                text += ", collatinus: %s" % "/".join(c)
            self.melde("klasse", e, e.artzeile, text)

    def nomen(self, e, kand):
        plural = "pluraletantum" in e.merkmale
        zahl = "P" if plural else "S"
        self.erfuellt(e, kand, e.stichwort, e.zeile, "Stichwort", lambda a: gleich(a.kasus, "NOM")
                      and gleich(a.numerus, zahl), "Nom %s" % ("Pl" if plural else "Sg"))
        gen, genus = e.form(0), e.form(1)
        k1 = None
        if gen:
            k1 = self.suche(e, gen, e.formenzeile, "Genitiv")
            self.erfuellt(e, k1, gen, e.formenzeile, "Genitiv", lambda a: gleich(a.kasus, "GEN")
                          and gleich(a.numerus, zahl), "Gen %s" % ("Pl" if plural else "Sg"))
        # gender and class: the noun entries that know both the headword and the genitive
        nomen = [a for a in kand or [] if a.wortart == "N"]
        lem = self.lemmata(nomen)
        if k1:
            beide = [l for l in self.lemmata([a for a in k1 if a.wortart == "N"]) if l in lem]
            lem = beide or lem
        genera = {GENUS_W[l.genus] for l in lem if l.genus in GENUS_W}
        if genus in ("m", "f", "n", "p") and genera and genus not in genera \
                and not (genus in ("m", "f") and "p" in genera) and not (genus == "p" and genera >= {"m", "f"}):
            text = "Genus '%s', whitakers: %s" % (genus, "/".join(sorted(genera)))
            c = sorted({g for x in self.col.finde(e.stichwort) for g in x["genus"]})
            if c:
                text += ", collatinus: %s" % "/".join(c)
            self.melde("genus", e, e.formenzeile, text)
        self.klasse_pruefen(e, [a for a in nomen if a.lemma in lem], self.nomenklasse)

    def adjektiv(self, e, kand):
        plural = "pluraletantum" in e.merkmale
        zahl = "P" if plural else "S"
        self.erfuellt(e, kand, e.stichwort, e.zeile, "Stichwort", lambda a: gleich(a.kasus, "NOM")
                      and gleich(a.numerus, zahl), "Nom %s" % ("Pl" if plural else "Sg"))
        formen = [f for f in e.formen if f]
        listen = [kand]
        if len(formen) == 1 and e.klasse == "i":
            k = self.suche(e, formen[0], e.formenzeile, "Genitiv")
            self.erfuellt(e, k, formen[0], e.formenzeile, "Genitiv", lambda a: gleich(a.kasus, "GEN"), "Gen Sg")
            listen.append(k)
        elif not plural:  # plural-only adjectives name singular forms that are not in use
            for i, (f, g) in enumerate(zip(e.formen, ("M", "F", "N"))):
                if not f:
                    continue
                k = self.suche(e, f, e.formenzeile, "Form %d" % (i + 1))
                self.erfuellt(e, k, f, e.formenzeile, "Form %d" % (i + 1), lambda a, g=g: gleich(a.kasus, "NOM")
                              and gleich(a.numerus, "S") and gleich(a.genus, g), "Nom Sg %s" % g.lower())
                listen.append(k)
        self.klasse_pruefen(e, *listen, self.nomenklasse)

    def adverb(self, e, kand):
        # whitakers files many comparatives and superlatives of adverbs under the
        # adjective (the neuter comparative, the -e of the superlative)
        for i, (grad, name) in enumerate((("COMP", "Komparativ"), ("SUPER", "Superlativ"))):
            f = e.form(i)
            if f:
                k = self.suche(e, f, e.formenzeile, name, wortart="x")
                self.erfuellt(e, k, f, e.formenzeile, name, lambda a, grad=grad: a.wortart in ("ADV", "ADJ")
                              and a.grad == grad, "Adverb %s" % name)

    def rest(self, e, kand):
        """A word of class x is not declined: whitakers should know it as an
        indeclinable word (or the entry has special forms)."""
        if not kand or e.stichwort in self.mit_sonderformen:
            return
        unveraendert = [a for a in kand if a.wortart in ("PREP", "CONJ", "INTERJ", "ADV", "X", "V")
                        or a.wortart == "NUM" and a.kasus == "X"]
        dekliniert = [a for a in kand if a.wortart in ("N", "ADJ", "NUM", "PRON") and a.kasus != "X"]
        if dekliniert and not unveraendert:
            self.melde("klasse", e, e.artzeile, "Wortart x wird nicht dekliniert, whitakers dekliniert es (%s)"
                       % angebot(dekliniert, 2))

    # -- special forms ---------------------------------------------------
    def pruefe_sonderform(self, s, eintraege_nach_stichwort):
        passende = eintraege_nach_stichwort.get(s.stichwort, [])
        if s.wortart:
            passende = [e for e in passende if e.wortart == s.wortart] or passende
        e = passende[0] if passende else None
        wortart = s.wortart or (e.wortart if e else "x")
        keys = schluessel_von(e) if e else {norm(s.stichwort)}
        if e:
            keys |= {norm(f.split()[0]) for f in e.formen if f and f not in ("m", "f", "n", "p")}
        stelle = Eintrag(s.datei, s.zeile, s.stichwort)
        stelle.wortart = wortart
        if " " in s.form:  # a phrase: each word must be known
            for wort in s.form.split():
                antwort = self.frage(wort)
                if antwort is None or antwort.unbekannt:
                    self.melde("unbekannt", stelle, s.zeile, "Wort '%s' der Sonderform '%s' unbekannt"
                               % (wort, s.form), s.form)
            return
        antwort = self.frage(s.form)
        if antwort is None or antwort.unbekannt:
            self.melde("unbekannt", stelle, s.zeile, "Sonderform '%s' unbekannt" % s.form, s.form)
            return
        wortarten = KLASSEN_WORTART.get(wortart)
        erlaubt = [a for a in antwort.analysen if passt(a, wortarten)]
        kand = [a for a in erlaubt if eigenes_lemma(a, keys, s.stichwort)]
        woerter = {w for b in s.beschreibungen for w in b}
        if not kand and (wortart in OHNE_LEMMAPRUEFUNG or wortart == "a" and woerter & {"Komp", "Superl"}):
            kand = erlaubt  # whitakers files irregular comparisons as lemmas of their own
        if not kand and wortart == "v" and woerter & {"Part", "Gerundiv", "Gerund"}:
            kand = [a for a in antwort.analysen if a.wortart == "ADJ"]  # participles as adjectives
        if not kand:
            self.melde("fremdes-lemma", stelle, s.zeile, "Sonderform '%s' nur als %s"
                       % (s.form, fremde(antwort)), s.form)
            return
        genus_eintrag = e.form(1) if e and e.wortart in ("s", "p") else ""
        for b in s.beschreibungen:
            if not any(self.bietet(a, b, genus_eintrag, not eigenes_lemma(a, keys, s.stichwort))
                       for a in kand):
                self.melde("sonderform", stelle, s.zeile, "'%s: %s' nicht angeboten (whitakers: %s)"
                           % (s.form, " ".join(b), angebot(kand)), s.form)

    @staticmethod
    def bietet(a, beschreibung, genus_eintrag, fremd=False):
        """Whether analysis a offers the description. An adjective standing for a
        participle shows no tense or voice; a comparison filed as a lemma of its
        own (plus, pessimus) shows its own degree."""
        w = set(beschreibung)
        if a.wortart == "ADJ":
            w -= {"Praes", "Perf", "Fut", "Akt", "Pass"}
        if fremd:
            w -= set(GRAD_D)
        verbal = w & {"Inf", "Part", "Gerundiv", "Gerund", "Sup1", "Sup2", "Imp1", "Imp2",
                      "Ind", "Konj"} or any(re.match(r"^[123](Sg|Pl)$", x) for x in w)
        if "Adv" in w and a.wortart != "ADV":
            return False
        if w & {"Sup1", "Sup2"}:
            if a.wortart != "SUPINE":
                return False
            return a.kasus == ("ACC" if "Sup1" in w else "ABL") or a.kasus == "X"
        if w & {"Part", "Gerundiv", "Gerund"} and a.wortart not in ("VPAR", "ADJ"):
            return False
        if w & {"Gerundiv", "Gerund"} and (a.tempus != "FUT" or a.genus_verbi == "ACTIVE"):
            return False
        if verbal and not w & {"Part", "Gerundiv", "Gerund"} and a.wortart != "V":
            return False
        if not verbal and "Adv" not in w and a.wortart in ("V", "SUPINE"):
            return False
        for x in w:
            m = re.match(r"^([123])(Sg|Pl)$", x)
            if m and (a.person != m.group(1) or a.numerus not in (m.group(2)[0], "X")):
                return False
            if x in TEMPUS_D and a.tempus != TEMPUS_D[x] and not ({"Imp1", "Imp2"} & w):
                if not (x == "Perf" and "Part" in w and a.tempus == "PERF"):
                    return False
            if x in KASUS_D and a.kasus not in (KASUS_D[x], "X") \
                    and not (x == "Nom" and a.kasus == "VOC"):  # the program files vocatives as Nom
                return False
            if x in ("Sg", "Pl") and a.numerus not in (x[0], "X"):
                return False
            if x in GRAD_D and a.grad and a.grad != GRAD_D[x]:
                return False
            if x == "Akt" and a.genus_verbi == "PASSIVE" and not a.lemma.deponens:
                return False
            if x == "Pass" and a.genus_verbi == "ACTIVE":
                return False
        if "Ind" in w and a.modus != "IND" or "Konj" in w and a.modus != "SUB":
            return False
        if "Inf" in w and a.modus != "INF":
            return False
        if "Imp1" in w and (a.modus != "IMP" or a.tempus != "PRES"):
            return False
        if "Imp2" in w and (a.modus != "IMP" or a.tempus != "FUT"):
            return False
        genus = [x for x in w if x in ("m", "f", "n")] or \
                ([genus_eintrag] if genus_eintrag in ("m", "f", "n", "p") else [])
        if genus and a.genus and a.genus != "X":
            g = genus[0]
            erlaubt = {"m": {"M", "C"}, "f": {"F", "C"}, "n": {"N"}, "p": {"M", "F", "C"}}[g]
            if a.genus not in erlaubt:
                return False
        return True


# ---------------------------------------------------------------------------
# Known, explained differences

def lies_bekannte(pfad):
    bekannte = []
    if not os.path.exists(pfad):
        return bekannte
    for nr, zeile in zeilen(pfad):
        teile = [t.strip() for t in zeile.split("|")]
        if len(teile) < 3 or not teile[0] or not teile[1]:
            print("%s:%d: ignored, expected 'headword | kind[:form] | reason'" % (pfad, nr), file=sys.stderr)
            continue
        art, _, form = teile[1].partition(":")
        bekannte.append((teile[0], art.strip(), form.strip()))
    return bekannte


def ist_bekannt(b, bekannte):
    return any(fnmatch.fnmatchcase(b.stichwort, s) and a == b.art and (not f or fnmatch.fnmatchcase(b.form, f))
               for s, a, f in bekannte)


# ---------------------------------------------------------------------------

def main():
    p = argparse.ArgumentParser(description="Check the vocabulary sources against whitakers-words.")
    p.add_argument("--quelle", default=QUELLE, help="source root (holds data/); default: this checkout")
    p.add_argument("--bericht", help="write the report to this file as well as to standard output")
    p.add_argument("--bekannte", default=os.path.join(HIER, "bekannte_abweichungen.txt"),
                   help="file of reviewed differences to leave out")
    p.add_argument("--whitakers", default=WHITAKERS, help="the whitakers-words program")
    p.add_argument("--collatinus", default=COLLATINUS, help="collatinus' lemmes.la (optional)")
    p.add_argument("--vokabelbau", default=VOKABELBAU,
                   help="the vocabulary builder, which reads the sources (default: the one of build/)")
    args = p.parse_args()

    programm = shutil.which(args.whitakers)
    if not programm:
        print("pruefe_vokabular: whitakers-words is not installed (apt-get install whitakers-words); "
              "nothing checked.")
        return 0

    beginn = time.time()
    daten = os.path.join(args.quelle, "data")
    vokabelbau = shutil.which(args.vokabelbau)
    if not vokabelbau:
        print("pruefe_vokabular: the vocabulary builder %s is not there (build the project first, or name it "
              "with --vokabelbau); nothing checked." % args.vokabelbau)
        return 0
    quellen = lies_quellen(vokabelbau, daten, args.quelle)
    if quellen is None:
        print("pruefe_vokabular: the vocabulary builder found errors in the sources (above); nothing checked.")
        return 0
    eintraege, sonder = quellen
    if not eintraege and not sonder:
        print("pruefe_vokabular: no sources under %s; nothing checked." % daten)
        return 0

    woerter = set()
    for e in eintraege:
        if " " not in e.stichwort:
            woerter.add(e.stichwort)
        for f in e.formen[:3]:
            if f and f not in ("m", "f", "n", "p"):
                woerter.add(f.split()[0])
    woerter |= {w for s in sonder for w in s.form.split()}
    woerter = {w for w in woerter if re.fullmatch(r"[A-Za-z]+", w)}
    antworten = frage_whitakers(woerter, programm)
    col = Collatinus(args.collatinus)

    pruefung = Pruefung(antworten, col, eintraege, {s.stichwort for s in sonder})
    nach_stichwort = defaultdict(list)
    for e in eintraege:
        nach_stichwort[e.stichwort].append(e)
        pruefung.pruefe_eintrag(e)
    for s in sonder:
        pruefung.pruefe_sonderform(s, nach_stichwort)

    bekannte = lies_bekannte(args.bekannte)
    befunde = [b for b in pruefung.befunde if not ist_bekannt(b, bekannte)]
    ausgelassen = len(pruefung.befunde) - len(befunde)
    dauer = time.time() - beginn

    aus = []
    nach_art = defaultdict(list)
    for b in befunde:
        nach_art[b.art].append(b)
    for art, titel in ARTEN:
        liste = nach_art.get(art, [])
        if not liste:
            continue
        aus.append("== %s: %s (%d) ==" % (art, titel, len(liste)))
        aus.extend(b.zeile_text() for b in liste)
        aus.append("")
    aus.append("== summary ==")
    aus.append("checked: %d entries, %d special forms, %d distinct words in %.1f s"
               % (len(eintraege), len(sonder), len(woerter), dauer))
    for art, _ in ARTEN:
        aus.append("%-14s %5d" % (art, len(nach_art.get(art, []))))
    aus.append("%-14s %5d" % ("total", len(befunde)))
    aus.append("%-14s %5d" % ("known (left out)", ausgelassen))
    text = "\n".join(aus) + "\n"
    sys.stdout.write(text)
    if args.bericht:
        with open(args.bericht, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except BrokenPipeError:
        sys.exit(0)
