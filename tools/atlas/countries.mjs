// SPDX-License-Identifier: GPL-3.0-or-later
// The names people write for a country, for data/country-names.tsv; makeatlas.mjs calls it.
// Each row is a name, the country as country.tsv lists it, and the kind of name, which says
// how the program matches it:
//   - name: an English name, found whole or by its beginning: ISO 3166-1's name, common name
//     and official name of the country (iso-codes), the English names of
//     common-country-names.tsv, and "St"/"St." for "Saint";
//   - abbreviation: an abbreviation people write (UK, USA, UAE), found whole only; only those
//     of common-country-names.tsv: ISO's two- and three-letter codes are not names people write
//     for a country, and as names they took two letters typed for a country (Ch, Ma, Se);
//   - language: the country's name in another language, found whole only: every name
//     iso-codes translates (its compiled catalogs iso_3166-1.mo, one per language) that is
//     written in Latin letters, and the names of common-country-names.tsv for the languages of
//     countries that write in other scripts (Bharat, Nippon);
//   - former: a name the country bore, found whole only: ISO 3166-3's withdrawn countries
//     (iso_3166-3.json and its catalogs iso_3166-3.mo), each to the country its code says it
//     became, and common-country-names.tsv's older names. A former country now several
//     countries (Yugoslavia, USSR) is a row for each of them, of one name.
// Rules:
//   - a name with German or Nordic letters (o, u, a with two dots, a with a ring, o with a
//     stroke, ae) is also written with each as two letters ("Oesterreich"), of the same kind;
//   - names are in plain letters: Latin letters, blanks, hyphens, apostrophes and full stops,
//     beginning with a capital; a name with anything else (another script, a digit, a bracket)
//     is left out. ISO's "Korea, Republic of" is written in its natural order ("Republic of
//     Korea") where the part after the comma ends in "of" or is one word ("Virgin Islands,
//     British"), else left out; of a withdrawn country's name ("Zaire, Republic of") also the
//     part before the comma, its short name. A translation holding a comma is left out, but
//     for a withdrawn country's short name before it: other languages' word order is not ours
//     to guess;
//   - names that differ only in case, blanks, hyphens, apostrophes and full stops are one
//     name: the program folds them alike. One name of one country (or of one group of
//     countries) is written in each spelling found, all of one kind, the first of name,
//     abbreviation, language, former any of them has; a name of two different countries or
//     groups says neither and is left out, and so is one that another country's listed name
//     already is; where one is a country's name now and the other a withdrawn country's,
//     the name now stands. The listed name itself is not written, since the program has it;
//   - a catalog's slips are not taken: a translation it gives to two countries, and a name
//     found whole only that is shorter than four letters ("Y", Vietnamese for Italy) or begins
//     another country's listed or common English name ("Equator"), since the program finds a
//     country by the beginning of its name.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";

const iso3File = process.env.ISO3166_3 || "/usr/share/iso-codes/json/iso_3166-3.json";
const catalogDir = process.env.ISO_CODES_LOCALE || "/usr/share/locale";

// In the order of preference where one name is of several kinds.
const kKinds = ["name", "abbreviation", "language", "former"];

// ISO 3166-3 names that are no name anyone writes: two names run together. The table gives
// the names people write for that country instead; the translations are proper names.
const kGarbled = new Set(["Byelorussian SSR Soviet Socialist Republic"]);

// Translations a catalog cut short into the name of another land: one catalog writes
// "Hebrides" for the New Hebrides (Vanuatu), but the Hebrides are Scotland's islands.
const kCutShort = new Set(["Hebrides"]);

// A compiled gettext catalog as message -> translation; the header (empty message) left out.
function ReadCatalog(file) {
  const bytes = readFileSync(file);
  const u32 =
    bytes.readUInt32LE(0) === 0x950412de ? (at) => bytes.readUInt32LE(at) : (at) => bytes.readUInt32BE(at);
  if (u32(0) !== 0x950412de) throw new Error(`${file}: not a compiled catalog`);
  const text = (table, i) => {
    const length = u32(table + 8 * i);
    const at = u32(table + 8 * i + 4);
    return bytes.toString("utf8", at, at + length);
  };
  const translations = new Map();
  for (let i = 0; i < u32(8); ++i) {
    const message = text(u32(12), i);
    // A message with a context or plural forms carries a \x04 or \0; iso-codes has none.
    if (message && !/[\0\x04]/.test(message)) translations.set(message, text(u32(16), i).split("\0")[0]);
  }
  return translations;
}

// The catalogs of one domain, one per language folder, in the order of the folder names.
function Catalogs(domain) {
  const found = [];
  const folders = readdirSync(catalogDir, { withFileTypes: true }).filter((e) => e.isDirectory());
  for (const language of folders.map((e) => e.name).sort()) {
    const file = join(catalogDir, language, "LC_MESSAGES", `${domain}.mo`);
    if (statSync(file, { throwIfNoEntry: false })) found.push(ReadCatalog(file));
  }
  if (!found.length) throw new Error(`no ${domain}.mo under ${catalogDir}: install iso-codes`);
  return found;
}

// The translations of a catalog of the English names of `of` (English name -> what it names),
// as [translation, codes, English name]. A translation the catalog gives to two different
// countries is taken for neither: a translator's slip ("Republica Dominicana" for Iran), and
// the catalog's other names stay.
function Translated(catalog, of, Codes, left) {
  const found = [];
  const named = new Map();  // translation -> the codes it stands for, joined
  for (const [english, what] of of) {
    // Some catalogs write ISO's inverted forms with a dash ("Moldawia - Republika").
    const translated = catalog.get(english)?.replace(/ [-\u2013] /g, ", ");
    if (translated === undefined) continue;
    const codes = Codes(what);
    found.push([translated, codes, english]);
    const key = [...codes].sort().join(" ");
    if (!named.has(translated)) named.set(translated, new Set());
    named.get(translated).add(key);
  }
  const sure = found.filter(([translated]) => named.get(translated).size === 1);
  left.slips += found.length - sure.length;
  return sure;
}

// ISO's inverted name as people write it: "Korea, Republic of" as "Republic of Korea",
// "Virgin Islands, British" as "British Virgin Islands"; nothing for other inverted forms.
function NaturalOrder(name) {
  const parts = name.split(", ");
  if (parts.length === 1) return name;
  if (parts.length > 2) return "";
  const [a, b] = parts;
  if (/ of( the)?$/i.test(b) || !b.includes(" ")) return `${b} ${a}`.replace(/^The /, "");
  return "";
}

// Names that the program folds alike: case, blanks, hyphens, apostrophes, full stops.
const Loose = (text) => text.toLowerCase().replace(/[-'. ]+/g, "");

// iso: ISO 3166-1's rows (iso-codes' json); countryName: code -> the country as country.tsv
// lists it; Plain: the atlas's plain letters; Read: notes the letters of a name read;
// TwoLetters: a name with its German and Nordic letters written as two;
// ReadTable: a kept table of this folder; byText: the atlas's order of names.
// Returns the file's text and a line that counts what it holds.
export function CountryNames({ iso, countryName, Plain, TwoLetters, Read, ReadTable, byText }) {
  const candidates = [];  // { name, codes: sorted codes, kind }
  const left = { script: 0, comma: 0, form: 0, short: 0, slips: 0 };
  // A name with German or Nordic letters is also written with them as two ("Oesterreich").
  function Add(text, codes, kind) {
    const two = TwoLetters(text);
    if (two !== Plain(text)) AddOne(two, codes, kind);
    AddOne(text, codes, kind);
  }
  function AddOne(text, codes, kind) {
    for (const code of codes) if (!countryName.has(code)) throw new Error(`no country ${code} for ${text}`);
    const name = Plain(text).replace(/^the /, "");
    if (kCutShort.has(name)) return;
    if (!/^[\x20-\x7e]*$/.test(name) || !/[A-Za-z]/.test(name)) {
      ++left.script;
      return;
    }
    // Two or three capitals are a code, unless the table calls them an abbreviation.
    if (!/^[A-Z][A-Za-z .'-]*$/.test(name) || (kind !== "abbreviation" && /^[A-Z]{2,3}$/.test(name))) {
      ++left.form;
      return;
    }
    // A text this short is read as the beginning of a name ("Ch", "Ma"); Vietnamese "Y" (Italy)
    // and "My" (the United States) would take it.
    if (kind !== "abbreviation" && name.replace(/[^A-Za-z]/g, "").length < 4) {
      ++left.short;
      return;
    }
    Read(text);
    candidates.push({ name, codes: [...codes].sort(), kind });
  }

  const kept = ReadTable("common-country-names.tsv", ["Name", "Code", "Kind", "Reason"]);
  const keptCodes = new Map();  // a former name of the table -> its codes
  for (const row of kept) {
    if (!kKinds.includes(row.Kind)) throw new Error(`common-country-names.tsv: no kind ${row.Kind}`);
    const codes = row.Code.split(" ");
    if (codes.length > 1 && row.Kind !== "former") throw new Error(`common-country-names.tsv: ${row.Name}: one code`);
    keptCodes.set(row.Name, codes);
    Add(row.Name, codes, row.Kind);
  }

  // ISO 3166-1: names in English, and their translations.
  const codeOfEnglish = new Map();
  for (const c of iso) {
    for (const n of [c.name, c.common_name, c.official_name]) {
      if (!n) continue;
      codeOfEnglish.set(n, c.alpha_2);
      const natural = NaturalOrder(n);
      if (natural) Add(natural, [c.alpha_2], "name");
      else ++left.comma;
    }
  }
  for (const catalog of Catalogs("iso_3166-1")) {
    for (const [translated, codes] of Translated(catalog, codeOfEnglish, (code) => [code], left)) {
      if (translated.includes(",")) ++left.comma;
      else Add(translated, codes, "language");
    }
  }

  // ISO 3166-3: a withdrawn code's last two letters are the code of the country it became
  // ("AA": its own first two, kept), else ("HH", "XX", a code itself withdrawn) the table says.
  const withdrawn = new Map();  // English name -> codes now
  for (const c of JSON.parse(readFileSync(iso3File, "utf8"))["3166-3"]) {
    const short = c.name.split(", ")[0];
    if (short.includes("(")) continue;
    let now = c.alpha_4.slice(2);
    if (now === "AA") now = c.alpha_4.slice(0, 2);
    const codes = countryName.has(now) ? [now] : keptCodes.get(short);
    if (!codes) throw new Error(`ISO 3166-3 ${c.alpha_4} ${c.name}: common-country-names.tsv must say the countries now`);
    withdrawn.set(c.name, codes);
    if (kGarbled.has(c.name)) continue;
    Add(short, codes, "former");
    if (short !== c.name) {
      const natural = NaturalOrder(c.name);
      if (natural) Add(natural, codes, "former");
      else ++left.comma;
    }
  }
  for (const catalog of Catalogs("iso_3166-3")) {
    for (const [translated, codes, english] of Translated(catalog, withdrawn, (codes) => codes, left)) {
      if (!translated.includes(",")) Add(translated, codes, "former");
      else if (english.includes(",")) Add(translated.split(",")[0], codes, "former");
      else ++left.comma;
    }
  }

  // "St" and "St." for "Saint", of the listed names and the English names, up to a comma or
  // a bracket ("St Helena", "St Martin").
  const saints = [...countryName].map(([code, name]) => ({ name, codes: [code] }));
  saints.push(...candidates.filter((c) => c.kind === "name"));
  for (const { name, codes } of saints) {
    if (!name.startsWith("Saint ")) continue;
    const rest = name.slice(6).split(/,| \(/)[0];
    for (const st of ["St ", "St. "]) Add(st + rest, codes, "name");
  }

  // One name, one country or group: see the head.
  const groups = new Map();  // loose name -> { listed: code, candidates }
  const Group = (name) => {
    const k = Loose(name);
    if (!groups.has(k)) groups.set(k, { listed: null, listedName: null, candidates: [] });
    return groups.get(k);
  };
  for (const [code, name] of countryName) Object.assign(Group(name), { listed: code, listedName: name });
  for (const c of candidates) Group(c.name).candidates.push(c);
  let rows = [];
  let claimed = 0;
  let otherListed = 0;
  for (const g of groups.values()) {
    let of = g.candidates;
    if (g.listed) {
      const before = of.length;
      of = of.filter((c) => c.codes.length === 1 && c.codes[0] === g.listed);
      if (of.length < before) ++otherListed;
      of = of.filter((c) => c.name.toLowerCase() !== g.listedName.toLowerCase());
    }
    if (!of.length) continue;
    // A country's name now outweighs a withdrawn one's ("Holanda" in one catalog for the
    // Netherlands Antilles).
    const Sets = (list) => new Set(list.map((c) => c.codes.join(" "))).size;
    const now = of.filter((c) => c.kind !== "former");
    if (Sets(of) > 1 && now.length && Sets(now) === 1) of = now;
    if (Sets(of) > 1) {
      ++claimed;
      continue;
    }
    const kind = kKinds[Math.min(...of.map((c) => kKinds.indexOf(c.kind)))];
    const spellings = new Map();
    for (const c of of) if (!spellings.has(c.name.toLowerCase())) spellings.set(c.name.toLowerCase(), c.name);
    for (const name of spellings.values()) for (const code of of[0].codes) rows.push([name, countryName.get(code), kind]);
  }
  // A language's or former name that begins another country's listed or common English name
  // ("Equator" for Ecuador, "Guine" for Guinea) would take from it the texts that begin both.
  // An abbreviation of the table is meant whole: "UK" is not the beginning of Ukraine. A former
  // country now several chooses none, so it takes no text from another ("British India" is
  // not the British Indian Ocean Territory).
  const common = new Set(kept.filter((r) => r.Kind === "name").map((r) => r.Name));
  const begun = rows.filter((r) => common.has(r[0])).map((r) => [Loose(r[0]), r[1]]);
  for (const name of countryName.values()) begun.push([Loose(name), name]);
  const countriesOf = new Map();  // a row's name -> the countries it names
  for (const [name, country] of rows) countriesOf.set(name, [...(countriesOf.get(name) ?? []), country]);
  const Takes = ([name, , kind]) =>
    (kind === "language" || kind === "former") &&
    countriesOf.get(name).length === 1 &&
    begun.some(([other, country]) => other.startsWith(Loose(name)) && !countriesOf.get(name).includes(country));
  const taking = new Set(rows.filter(Takes).map((r) => r[0]));
  rows = rows.filter((r) => !taking.has(r[0]));
  rows.sort((a, b) => byText(a[0], b[0]) || byText(a[1], b[1]));
  for (const [name] of rows) if (/\d/.test(name)) throw new Error(`a digit in ${name}`);

  const perKind = kKinds.map((kind) => `${kind} ${rows.filter((r) => r[2] === kind).length}`).join(", ");
  return {
    text: ["Name\tCountry\tKind", ...rows.map((r) => r.join("\t"))].join("\n") + "\n",
    summary:
      `${rows.length} names (${perKind}); left out: ${claimed} names of two countries, ` +
      `${otherListed} another country's listed name, ${left.script} in other scripts, ` +
      `${left.comma} with a comma, ${left.form} of other letters or a code's form, ` +
      `${left.short} of fewer than four letters, ${taking.size} beginning another country's name, ` +
      `${left.slips} translations a catalog gives to two countries`,
  };
}
