import * as account from "./account.js";
import * as alliance from "./alliance/alliance.js";
import * as allianceHelp from "./alliance/help.js";
import * as allianceInvitations from "./alliance/invitations.js";
import * as allianceMembers from "./alliance/members.js";
import * as bookmarks from "./bookmarks.js";
import * as bundles from "./bundles.js";
import * as buildings from "./buildings.js";
import * as captives from "./captives.js";
import * as channel from "./channel.js";
import * as citytimers from "./citytimers.js";
import * as fixtures from "./fixtures.js";
import * as gear from "./gear.js";
import * as gift from "./gift.js";
import * as graveyard from "./graveyard.js";
import * as heroes from "./heroes.js";
import * as hospital from "./hospital.js";
import * as kingdomMap from "./kingdom_map.js";
import * as chat from "./messaging/chat.js";
import * as mail from "./messaging/mail.js";
import * as profiles from "./messaging/profiles.js";
import * as reports from "./messaging/reports.js";
import * as attacks from "./marches/attacks.js";
import * as donations from "./marches/donations.js";
import * as encampments from "./marches/encampments.js";
import * as monsters from "./marches/monsters.js";
import * as rallies from "./marches/rallies.js";
import * as scouting from "./marches/scouting.js";
import * as watchtower from "./marches/watchtower.js";
import * as tiles from "./marches/tiles.js";
import * as marchSpeedUp from "./marches/speed_up.js";
import * as peaceShield from "./peace_shield.js";
import * as quests from "./quests.js";
import * as resources from "./resources.js";
import * as research from "./research.js";
import * as shop from "./shop.js";
import * as skins from "./skins.js";
import * as statics from "./statics.js";
import * as teleport from "./teleport.js";
import * as treasury from "./treasury.js";
import * as troops from "./troops.js";
import * as vip from "./vip.js";

/**
 * The feature modules, registered in this order. A feature that builds on another (its routes, timers or seed
 * share) comes after it. The empty start-up answers come last, so that any feature that answers one of those
 * paths for real is reached first.
 * @type {import("../context.js").Feature[]}
 */
export const features = [
  account,
  statics,
  bundles,
  channel,
  citytimers,
  resources,
  buildings,
  treasury,
  troops,
  skins,
  kingdomMap,
  fixtures,
  shop,
  vip,
  gift,
  quests,
  research,
  heroes,
  gear,
  hospital,
  graveyard,
  captives,
  bookmarks,
  teleport,
  peaceShield,
  scouting,
  attacks,
  watchtower,
  monsters,
  tiles,
  encampments,
  donations,
  rallies,
  marchSpeedUp,
  alliance,
  allianceHelp,
  allianceInvitations,
  allianceMembers,
  mail,
  chat,
  reports,
  profiles,
];
