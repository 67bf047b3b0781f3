/**
 * The alliances a fresh kingdom has: the seeded players' two, and a dozen led by computer rivals, open and by
 * application, so that the join list has pages and the walls have something on them. Rival members are not
 * accounts: they have an id of their own and never sign in.
 */

/**
 * @typedef {Object} SeededMember
 * @property {string} name
 * @property {number} rank 1 to 5
 * @property {number} power
 */

/**
 * @typedef {Object} SeededAlliance
 * @property {string} name
 * @property {string} tag
 * @property {"open" | "close"} type
 * @property {number} banner
 * @property {string} moto
 * @property {string} description
 * @property {string} leader A seeded role ("veteran", "rival") or a rival member's name.
 * @property {string[]} roles Other seeded roles in it.
 * @property {SeededMember[]} rivals
 * @property {Array<[string, string]>} comments Writer and words, oldest first.
 */

/** @type {readonly SeededAlliance[]} */
export const SEEDED_ALLIANCES = [
  {
    name: "Oakenshield",
    tag: "OAK",
    type: "open",
    banner: 5,
    moto: "Roots deep, shields high",
    description: "Builders and defenders of the northern woods. All are welcome.",
    leader: "veteran",
    roles: ["ally"],
    rivals: [
      { name: "Hilde", rank: 3, power: 41000 },
      { name: "Osric", rank: 2, power: 23500 },
      { name: "Wenna", rank: 1, power: 9800 },
    ],
    comments: [
      ["Hilde", "Wood shipments go out at dawn. Ask if you need any."],
      ["Osric", "Who is up for the boar hunt east of the river?"],
    ],
  },
  {
    name: "Ashen Vale",
    tag: "ASH",
    type: "close",
    banner: 1,
    moto: "From the ash, the blade",
    description: "Raiders of the southern plains. Apply with your castle level.",
    leader: "rival",
    roles: [],
    rivals: [
      { name: "Korvin", rank: 4, power: 52000 },
      { name: "Sable", rank: 2, power: 18000 },
    ],
    comments: [["Korvin", "Scouts report fresh castles to the north."]],
  },
  ...[
    ["Silver Stag", "STG", "open", 0, "Swift as the stag", "Torvald"],
    ["Ironhold", "IRN", "close", 4, "Stone does not bend", "Maren"],
    ["Red Harbour", "RHB", "open", 2, "Every tide brings trade", "Brand"],
    ["Wolfsmoor", "WLF", "open", 9, "The pack hunts together", "Edda"],
    ["Gilded Crown", "GLD", "close", 6, "Gold and glory", "Aldric"],
    ["Mistwood", "MST", "open", 11, "Unseen, unbroken", "Liese"],
    ["Stormwatch", "STW", "close", 3, "We see it coming", "Garran"],
    ["Emberfall", "EMB", "open", 8, "Forge the future", "Tilda"],
    ["Riverbend", "RVB", "open", 7, "Together downstream", "Bertil"],
    ["Highmarch", "HMR", "close", 10, "Hold the pass", "Yrsa"],
    ["Thornkeep", "THK", "open", 0, "Touch not the thorn", "Ulric"],
  ].map(([name, tag, type, banner, moto, leader]) => ({
    name: String(name),
    tag: String(tag),
    type: /** @type {"open" | "close"} */ (type),
    banner: Number(banner),
    moto: String(moto),
    description: `${name} gathers under ${leader}. Speak to the leader before you march.`,
    leader: String(leader),
    roles: [],
    rivals: [
      { name: String(leader), rank: 5, power: 30000 + Number(banner) * 1700 },
      { name: `${leader}'s squire`, rank: 1, power: 4200 },
    ],
    comments: /** @type {Array<[string, string]>} */ ([[String(leader), `Welcome to ${name}.`]]),
  })),
];
