"""Writes the stand-in item titles and answer texts (honos_vragen.csv, honos_antwoorden.csv).

The official wording of the rating scale cannot be shipped, so these are texts
of our own in the same shape: 19 titles, five answers per item from no problem
(0) to a severe or very severe problem (4). The official files of the same
format replace them one for one.
"""
import csv

DATE = "20210101"
ITEM_FIELDS = ["Ingangsdatum", "Einddatum", "Honosvraag_code", "Honosvraag_beschrijving", "Mutatie"]
ANSWER_FIELDS = ["Ingangsdatum", "Einddatum", "Honosantwoord_code", "Honosvraag_code",
                 "Honosantwoord_ernst", "Honosantwoord_beschrijving", "Mutatie"]
NOTE = ("stand-in texts of our own; not the official wording;"
        " the official file of the same format replaces this one")

NO_PROBLEM = "Geen problemen op dit gebied gedurende de beoordeelde periode."

# (title, [answer at severity 0, 1, 2, 3, 4]) per item, HV01 to HV19.
ITEMS = [
    ("Overactief, agressief, storend of geagiteerd gedrag", [
        NO_PROBLEM,
        "Af en toe prikkelbaar, ruzieachtig of rusteloos, maar zonder dat het gedrag anderen echt hindert.",
        "Duidelijk storend gedrag: schreeuwen, dreigen of met deuren slaan; de omgeving voelt zich er onprettig bij.",
        "Fysiek agressief gedrag tegen personen of dieren, of dreigend gedrag dat anderen bang maakt; "
        "ook vernielingen van enige omvang.",
        "Ten minste één ernstige aanval op anderen of ernstige vernieling van eigendommen, of voortdurend "
        "dreigend, opgewonden en ontremd gedrag dat zonder ingrijpen van buitenaf niet tot staan te brengen "
        "is. De veiligheid van huisgenoten, hulpverleners of omstanders is daarbij werkelijk in het geding. "
        "Er was politie, "
        "crisisdienst of een afzonderingsmaatregel nodig, of dat zou nodig zijn geweest als de situatie "
        "niet toevallig op tijd was gekeerd.",
    ]),
    ("Niet-accidentele zelfverwonding", [
        NO_PROBLEM,
        "Vluchtige gedachten aan de dood of aan zichzelf iets aandoen, zonder plan of risico.",
        "Duidelijke gedachten aan zelfbeschadiging of suïcide, maar met een gering risico in de beoordeelde periode.",
        "Matig risico: de cliënt heeft zichzelf opzettelijk beschadigd zonder ernstige gevolgen, of heeft "
        "voorbereidingen getroffen.",
        "Ernstige poging tot suïcide of ernstige opzettelijke zelfverwonding in de beoordeelde periode, "
        "waarbij het letsel medische behandeling vroeg of het leven in gevaar was; of een voortdurende "
        "hoge kans daarop, blijkend uit concrete plannen, het verzamelen van middelen of recente pogingen. "
        "Het toezicht van naasten of hulpverleners is niet voldoende om "
        "het gevaar weg te nemen; een crisisinterventie, opname of continue observatie is nodig of "
        "wordt ernstig overwogen.",
    ]),
    ("Problematisch gebruik van alcohol of drugs", [
        NO_PROBLEM,
        "Enig overmatig gebruik, maar binnen wat in de sociale omgeving gebruikelijk is.",
        "Verlies van controle over het gebruik van alcohol of drugs, zonder ernstige gevolgen voor gezondheid of werk.",
        "Duidelijke hunkering naar of afhankelijkheid van alcohol of drugs, met regelmatig verlies van "
        "controle en risicovol gedrag onder invloed.",
        "Het gebruik beheerst het dagelijks leven: de cliënt is grotendeels onbekwaam door alcohol of "
        "drugs, heeft ontwenningsverschijnselen of ernstige lichamelijke gevolgen, of brengt zichzelf "
        "of anderen onder invloed in gevaar, bijvoorbeeld in het verkeer.",
    ]),
    ("Cognitieve problemen", [
        NO_PROBLEM,
        "Kleine problemen met het geheugen of het begrip, zoals af en toe een naam vergeten.",
        "Lichte maar duidelijke problemen: verdwaalt soms op een bekende plek, vergeet afspraken of "
        "verliest de draad bij complexe zaken.",
        "Duidelijke desoriëntatie in tijd, plaats of persoon; verward door alledaagse gebeurtenissen; "
        "de spraak is soms onsamenhangend.",
        "Ernstige desoriëntatie: herkent naasten niet, is voortdurend in de war over tijd en plaats en "
        "kan nieuwe informatie niet meer opnemen, zodat zelfs eenvoudige taken zonder voortdurende "
        "begeleiding mislukken. Gesprekken zijn nauwelijks te volgen; de cliënt loopt gevaar door "
        "vergeten kookplaten, dwalen buitenshuis of het niet herkennen van risico’s, en is voor vrijwel "
        "alles afhankelijk van de zorg en het toezicht van anderen – ook ’s nachts, wanneer de onrust "
        "vaak het grootst is.",
    ]),
    ("Lichamelijke ziekte of lichamelijke beperking", [
        "Geen lichamelijke ziekte of beperking die het functioneren beperkt.",
        "Lichte gezondheidsproblemen, zoals een verkoudheid, een lichte val of een beperking die weinig hindert.",
        "Een lichamelijke ziekte of beperking die de activiteiten en de bewegingsvrijheid lichtjes maar duidelijk inperkt.",
        "Matige beperking van activiteiten door lichamelijke problemen, bijvoorbeeld pijn, slecht zien of horen, "
        "of bijwerkingen van medicatie.",
        "Ernstige of volledige beperking van activiteiten door een lichamelijke ziekte of handicap, "
        "waardoor de cliënt aan bed of stoel gebonden is of voortdurend verzorging nodig heeft.",
    ]),
    ("Problemen door hallucinaties en wanen", [
        "Geen aanwijzingen voor hallucinaties of wanen in de beoordeelde periode.",
        "Enigszins excentrieke of vreemde overtuigingen die niet passen bij de culturele achtergrond.",
        "Er zijn wanen of hallucinaties, zoals stemmen of visioenen, maar de cliënt lijdt er weinig onder "
        "en het gedrag wordt er nauwelijks door bepaald.",
        "Duidelijke preoccupatie met wanen of hallucinaties, die veel spanning geven en het gedrag merkbaar "
        "beïnvloeden, maar niet volledig beheersen.",
        "Het denken en handelen worden beheerst door wanen of hallucinaties: de cliënt hoort bijvoorbeeld "
        "voortdurend stemmen die opdrachten geven, voelt zich achtervolgd of vergiftigd en handelt daarnaar, "
        "met ernstige gevolgen voor zichzelf of anderen. Contact met de werkelijkheid is "
        "nauwelijks nog mogelijk, en naasten en hulpverleners worden in de ideeën opgenomen als vijand "
        "of als deel van een complot, zodat zelfs dagelijkse zorg wordt geweigerd.",
    ]),
    ("Depressieve stemming", [
        "Geen sombere stemming of verlies van plezier in de beoordeelde periode.",
        "Wat somber of verdrietig, of lichte veranderingen in stemming die passen bij de omstandigheden.",
        "Lichte maar duidelijke depressie en onrust: schuldgevoelens, verlies van zelfvertrouwen of van "
        "interesse, slechter slapen.",
        "Depressie met onterechte zelfverwijten en een duidelijk verlies van plezier en energie; het "
        "dagelijks leven lijdt er merkbaar onder.",
        "Ernstige of zeer ernstige depressie: volledige somberheid en hopeloosheid, wanhopige zelfverwijten "
        "of schuldgevoelens, nauwelijks nog eten of slapen, en een sterk vertraagd denken en bewegen, "
        "soms met psychotische kenmerken.",
    ]),
    ("Andere psychische klachten en gedragsproblemen", [
        "Geen andere psychische klachten of gedragsproblemen van betekenis.",
        "Alleen kleine problemen, zoals wat angst of spanning, die het functioneren nauwelijks raken.",
        "Een klacht van klinisch belang – bijvoorbeeld angst, dwang, een eetprobleem of slaapproblemen – "
        "die af en toe duidelijk hindert.",
        "Een matig ernstige klacht die vaak optreedt, veel last geeft en het functioneren op meerdere "
        "momenten van de dag inperkt, ondanks pogingen om ermee om te gaan.",
        "Een ernstige klacht die het leven grotendeels bepaalt en voortdurend aanwezig is: paniekaanvallen, "
        "dwanghandelingen of ernstig eetgedrag laten vrijwel geen ruimte meer voor andere activiteiten.",
    ]),
    ("Problemen met relaties", [
        "Geen noemenswaardige problemen in het contact met familie, vrienden of anderen.",
        "Lichte problemen in relaties die niet van klinisch belang zijn.",
        "Duidelijke problemen in het opbouwen of onderhouden van ondersteunende relaties; de cliënt klaagt erover "
        "of anderen merken het op.",
        "Aanhoudend ernstige problemen door actieve terugtrekking uit relaties, of door relaties die weinig "
        "of geen steun geven of juist schadelijk zijn.",
        "Ernstig en pijnlijk sociaal isolement: de cliënt is geïsoleerd, heeft vrijwel geen contact met "
        "anderen door onvermogen of onwil, en staat er in tijden van crisis alleen voor, zonder iemand om "
        "op terug te vallen.",
    ]),
    ("Problemen met de algemene dagelijkse levensverrichtingen", [
        "Geen problemen in het dagelijks functioneren, zoals zelfverzorging, huishouden en geldzaken.",
        "Lichte problemen, zoals wat slordigheid of vergeetachtigheid bij huishoudelijke taken.",
        "Zelfverzorging is voldoende, maar er zijn duidelijke problemen met complexere taken, zoals "
        "boodschappen, koken of geldzaken.",
        "Grote problemen op één of meer gebieden van de zelfverzorging, zoals eten, wassen of aankleden, "
        "en een groot onvermogen om complexere taken uit te voeren.",
        "Ernstige beperking in alle of bijna alle gebieden van de zelfverzorging en de complexere taken; "
        "zonder hulp raakt de cliënt verwaarloosd.",
    ]),
    ("Wonen en omgeving", [
        "De woonomstandigheden zijn acceptabel en helpen de cliënt om zo goed mogelijk te functioneren.",
        "Redelijk acceptabele woonomstandigheden met kleine of tijdelijke tekortkomingen.",
        "Belangrijke tekortkomingen in de woonomstandigheden, bijvoorbeeld een beperkte keuze of gebrek aan "
        "privacy of voorzieningen.",
        "Onaanvaardbare omstandigheden die het probleem verergeren, zoals een gebrek aan basisvoorzieningen "
        "of een onveilige buurt.",
        "De woonomstandigheden zijn onaanvaardbaar en bedreigen de gezondheid of veiligheid van de cliënt, "
        "bijvoorbeeld door dakloosheid, uitzetting op korte termijn of een ernstig vervuilde woning.",
    ]),
    ("Problemen met werk, vrije tijd en andere dagelijkse bezigheden", [
        "De omgeving biedt passende werk-, dagbestedings- en vrijetijdsmogelijkheden.",
        "Kleine of tijdelijke problemen, zoals een gebrek aan afwisseling in de bezigheden.",
        "Beperkte mogelijkheden voor zinvolle bezigheden; er is onvoldoende begeleiding om de vaardigheden "
        "te behouden of te ontwikkelen.",
        "Duidelijke tekortkomingen in de mogelijkheden voor werk en dagbesteding, zodat de cliënt zich "
        "verveelt of zijn vaardigheden verliest.",
        "Gebrek aan mogelijkheden voor dagelijkse bezigheden verergert de problemen van de cliënt sterk; "
        "er is niets om de dag mee te vullen, geen café, club of werkplek binnen bereik.",
    ]),
    ("Gebrek aan inzicht in de eigen problemen en de behandeling", [
        "De cliënt heeft goed inzicht in de eigen problemen en werkt actief mee aan de behandeling.",
        "Beperkt inzicht in enkele aspecten van de problemen, maar wel bereid om mee te werken.",
        "Wisselend inzicht; de cliënt ziet het nut van de behandeling maar deels in en houdt zich niet altijd "
        "aan afspraken.",
        "Weinig inzicht: de cliënt ontkent de problemen grotendeels en volgt de behandeling alleen onder druk.",
        "Geen inzicht: de cliënt is er vast van overtuigd niets te mankeren, weigert elke behandeling en "
        "ziet hulpverleners als tegenstanders; deze overtuiging is met geen enkel argument te wankelen, "
        "ook niet wanneer de gevolgen van het weigeren zichtbaar zijn. Medicatie wordt niet "
        "genomen of heimelijk weggegooid, afspraken worden niet nagekomen en waarschuwingen van naasten "
        "worden afgedaan als bemoeizucht; de cliënt is alleen bereikbaar via een gedwongen kader of "
        "outreachende zorg.",
    ]),
    ("Historisch: zelfverwonding of suïcidepogingen in het verleden", [
        "Nooit eerder zelfverwonding of een suïcidepoging gehad.",
        "In het verleden enkele keren gedachten aan zelfverwonding, zonder daden.",
        "Eén keer eerder zichzelf verwond of een suïcidepoging gedaan, zonder ernstige gevolgen.",
        "Meermaals eerder zelfverwonding of suïcidepogingen, waarvan ten minste één met medische gevolgen.",
        "Herhaalde ernstige suïcidepogingen of zelfverwondingen in het verleden, waarvan enkele "
        "levensbedreigend waren.",
    ]),
    ("Historisch: gevaarlijk gedrag tegenover anderen", [
        "Geen problemen van deze aard",
        "Vroeger af en toe verbaal agressief, zonder dat iemand in gevaar kwam.",
        "In het verleden enkele keren fysiek agressief, zonder ernstig letsel bij anderen.",
        "Herhaald fysiek geweld in het verleden, met letsel bij anderen of contact met politie of justitie.",
        "Ernstig geweld in het verleden, zoals een levensbedreigende aanval of een veroordeling voor een "
        "geweldsdelict.",
    ]),
    ("Historisch: problematisch middelengebruik", [
        "Nooit problematisch gebruik van alcohol of drugs gehad.",
        "Vroeger af en toe overmatig gebruik, zonder gevolgen voor werk of relaties.",
        "Een periode van verslaving of misbruik in het verleden, inmiddels beëindigd.",
        "Meerdere perioden van verslaving in het verleden, met terugval na behandeling.",
        "Langdurige en ernstige verslaving in het verleden, met blijvende lichamelijke of sociale schade.",
    ]),
    ("Historisch: hoe lang de psychische problemen al bestaan en hoe vaak ze terugkeerden", [
        "De huidige problemen zijn nieuw; er was nooit eerder sprake van psychische problemen.",
        "Eerder één korte periode met lichte psychische problemen, volledig hersteld.",
        "Enkele eerdere perioden met psychische problemen, telkens met goed herstel daartussen.",
        "Al jaren terugkerende of aanhoudende problemen, met slechts gedeeltelijk herstel tussen de perioden.",
        "De problemen bestaan al vele jaren onafgebroken en bepalen al lange tijd het leven van de cliënt; "
        "er is nooit een periode van herstel geweest.",
    ]),
    ("Historisch: eerdere opnames en intensieve behandelingen in de ggz", [
        "Nooit eerder opgenomen of intensief behandeld in de ggz.",
        "Eén eerdere ambulante behandeling van korte duur.",
        "Meerdere eerdere ambulante behandelingen of één kortdurende opname.",
        "Meerdere eerdere opnames of langdurige intensieve behandelingen, ook in deeltijd.",
        "Vele of zeer langdurige opnames in het verleden, waaronder gedwongen opnames op basis van een "
        "rechterlijke machtiging.",
    ]),
    ("Historisch: moeite met het aangaan en volhouden van behandeling, ook als die echt nodig was", [
        "Eerdere behandelingen werden steeds goed gevolgd en afgerond.",
        "Een enkele keer werd een eerdere behandeling voortijdig afgebroken.",
        "Eerdere behandelingen werden vaker onregelmatig gevolgd of voortijdig beëindigd.",
        "Eerder herhaaldelijk behandeling geweigerd of zonder overleg gestopt, met terugval tot gevolg.",
        "Eerdere behandelingen werden vrijwel altijd geweigerd of afgebroken, ook wanneer de gevolgen "
        "daarvan ernstig waren voor de cliënt of de omgeving.",
    ]),
]


def _write_csv(path, fields, rows):
    with open(path, "w", encoding="utf-8", newline="") as out:
        out.write(",".join(fields) + " # " + NOTE + "\n")
        writer = csv.writer(out, lineterminator="\n", quoting=csv.QUOTE_MINIMAL)
        writer.writerows(rows)


def item_rows():
    return [[DATE, "", f"HV{i:02d}", title, 1] for i, (title, _) in enumerate(ITEMS, start=1)]


def answer_rows():
    return [[DATE, "", f"HA{(i - 1) * 5 + s + 1:02d}", f"HV{i:02d}", s, text, 1]
            for i, (_, answers) in enumerate(ITEMS, start=1)
            for s, text in enumerate(answers)]


def write(data_dir):
    _write_csv(data_dir / "honos_vragen.csv", ITEM_FIELDS, item_rows())
    _write_csv(data_dir / "honos_antwoorden.csv", ANSWER_FIELDS, answer_rows())
