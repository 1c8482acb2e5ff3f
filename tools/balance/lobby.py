"""The spender's taps on the lobby screens. Every object path that it taps or reads stands in PATHS, so that a change of
template breaks one line. Each screen's function starts and ends at level select, and taps only what `tree` shows as
tappable, since the driver stops at a tap on a dead or covered control."""

import re

PATHS = {
    # Level select, and the stage the player has chosen there.
    "battle tab": "BattleTab",
    "stage": "Stages/levels(Clone)[{place}]",
    "previous chapter": "PreviousChapter",
    "star rewards": "LevelSelect/Area/Award",
    "star rewards receive": "StarRewards/Panel/Body/Receive",
    "star rewards title": "StarRewards/Panel/Ribbon/Title",
    "star rewards close": "StarRewards/Panel/Close",
    # A grant's pop-up, which several screens open.
    "grant confirm": "Rewards/Panel/Body/Confirm",
    # The sign-in week.
    "sign-in": "LobbyPanel/SignBtn",
    "sign-in day": "SignIn/Panel/Body/Days/Day{day}",
    "sign-in close": "SignIn/Panel/Close",
    # The campsite's cannon: its four slots, and the upgrade card that a slot opens.
    "campsite tab": "CampsiteTab",
    "cannon works": "CannonWorks",
    "cannon slots": ("SlotCore", "Slot1", "Slot2", "Slot3"),
    "cannon slot level": "Slots/{slot}/TxtLevel",
    "cannon cost item": "SkillInfo/Card/Costs/CostItemCount",
    "cannon cost coins": "SkillInfo/Card/Costs/CostCoinCount",
    "cannon upgrade": "SkillInfo/Card/Upgrade",
    "cannon card close": "SkillInfo/Card/CloseSkillInfo",
    "cannon close": "PanelPrimaryCannon/Panel/Close",
    # The tavern's chests: a free draw is a video, then a reveal to tap away.
    "tavern tab": "TavernTab",
    "chest entries": ("ChipEntry", "CrewEntry"),
    "chest screens": ("ChipChest", "CrewChest"),
    "chest draw": "{chest}/Panel/Body/{tier}/One",
    "chest tiers": ("Normal", "Premium"),
    "video close": "RewardedVideo(Clone)/CloseVideo",
    "chest reveal": "{chest}/Reveal",
    "chest close": "{chest}/Panel/Close",
    # The team: the roster's cards, and the details pop-up that a card opens.
    "equipment tab": "EquipmentTab",
    "team tab": "TopTabs/TeamTab",
    "player tab": "TopTabs/PlayerTab",
    "roster": "Team/Roster/Cards/Viewport",
    "roster card": "Content/Assistant{id}",
    "roster card shards": "Content/Assistant{id}/Shards/Text",
    "details shards": "AssistantDetails/Panel/Body/Shards/txt_progress",
    "details title": "AssistantDetails/Panel/Ribbon/txt_name",
    "details recruit": "AssistantDetails/Panel/Body/Actions/btn_recruit",
    "details star-up": "AssistantDetails/Panel/Body/Actions/btn_shengxing",
    "details deploy": "AssistantDetails/Panel/Body/Actions/btn_up",
    "details close": "AssistantDetails/Panel/Close",
    # The weapons page: a card for each weapon, and the pop-up that a card opens.
    "weapon tab": "LowerTabs/WeaponTab",
    "chip tab": "LowerTabs/ChipTab",
    "weapon list": "SkillList/Viewport",
    "weapon card": "Content/Weapon{id}",
    "weapon card items": "Content/Weapon{id}/Progress/Text",
    "weapon card level": "Content/Weapon{id}/Level",
    "weapon level": "SkillInfo/Panel/Body/Head/Level",
    "weapon coins have": "Cost/Coin/Have",
    "weapon coins need": "Cost/Coin/Need",
    "weapon items have": "Cost/Prop/Have",
    "weapon items need": "Cost/Prop/Need",
    "weapon upgrade": "SkillInfo/Panel/Body/Break",
    "weapon close": "SkillInfo/Panel/Close",
    # The chip page: the inventory, best quality first, the pop-up that a chip opens, and the one-press synthesis.
    "chip": "ChipGrid/Viewport/Content/GemBtn(Clone)[{place}]",
    "chip mark": "Kind/Mark",
    "chip inlay": "ChipPopup/Panel/Body/Inlay",
    "chip popup close": "ChipPopup/Panel/Close",
    "board slot": "Board/Slot{slot}",
    "synthesis": "SynthesisButton",
    "synthesis combine": "SynthesisPage/Panel/Body/Combine",
    "synthesis confirm": "SynthesisPage/Panel/Body/Confirm",
    "synthesis close": "SynthesisPage/Panel/Close",
}

ASSISTANTS = range(101, 111)
WEAPONS = range(1, 16)
BOARD_SLOTS = 8
# The chips of the grid that are tried in turn for a place.
CHIPS_TRIED = 12
MAX_STARS = 5
FREE = "免费"
# Seconds for a video to play to its end, and for a page or a reveal to settle.
VIDEO_SECONDS = 8
SETTLE_SECONDS = 0.5


class Screen:
    """What one `tree` showed."""

    def __init__(self, tree):
        self.controls = tree.controls

    def find(self, path, tappable=False):
        """The first control whose path ends with this one, or None."""
        for control in self.controls:
            if control.path.endswith(path) and (control.tappable or not tappable):
                return control
        return None

    def text(self, path):
        control = self.find(path)
        return control.text if control else None


def look(game):
    return Screen(game.do("tree"))


def tap_if_shown(game, path, settle=SETTLE_SECONDS):
    """Taps the control if it can be tapped now; says whether it did."""
    control = look(game).find(path, tappable=True)
    if not control:
        return False
    game.do(f'tap "{control.path}"')
    game.do(f"wait {settle}")
    return True


def have_and_need(text):
    """The two numbers of a "12/30" label, or None."""
    found = re.fullmatch(r"\s*(\d+)\s*/\s*(\d+)\s*", text or "")
    return (int(found[1]), int(found[2])) if found else None


def confirm_grant(game):
    tap_if_shown(game, PATHS["grant confirm"])


def back_to_level_select(game):
    tap_if_shown(game, PATHS["battle tab"])


def claim_sign_in(game):
    """Claims whichever day of the week can be claimed. Returns the days claimed."""
    if not tap_if_shown(game, PATHS["sign-in"]):
        return 0
    claimed = 0
    for day in range(1, 8):
        if tap_if_shown(game, PATHS["sign-in day"].format(day=day)):
            confirm_grant(game)
            claimed += 1
    tap_if_shown(game, PATHS["sign-in close"])
    return claimed


def claim_star_rewards(game, place, name):
    """Claims the star tiers earned on the stage at this place of its chapter, which is the chapter shown or the one
    before it, and whose name the pop-up's title must show. Says whether anything was granted."""
    for _ in range(2):
        if tap_if_shown(game, PATHS["stage"].format(place=place)) and tap_if_shown(game, PATHS["star rewards"]):
            if name in (look(game).text(PATHS["star rewards title"]) or ""):
                granted = tap_if_shown(game, PATHS["star rewards receive"]) and bool(
                    look(game).find(PATHS["grant confirm"], tappable=True))
                confirm_grant(game)
                tap_if_shown(game, PATHS["star rewards close"])
                return granted
            tap_if_shown(game, PATHS["star rewards close"])
        if not tap_if_shown(game, PATHS["previous chapter"]):
            break
    return False


def upgrade_cannon(game):
    """Upgrades the default cannon's slots, the cheapest affordable one first, until none is affordable."""
    if not (tap_if_shown(game, PATHS["campsite tab"]) and tap_if_shown(game, PATHS["cannon works"])):
        return back_to_level_select(game) or 0
    upgrades = 0
    while True:
        offers = []
        for slot in PATHS["cannon slots"]:
            if not tap_if_shown(game, slot):
                continue
            screen = look(game)
            # The parts read "held/needed", but the coins "price/held".
            item, coins = have_and_need(screen.text(PATHS["cannon cost item"])), have_and_need(
                screen.text(PATHS["cannon cost coins"]))
            if item and coins and item[0] >= item[1] and coins[1] >= coins[0]:
                offers.append((coins[0], item[1], slot))
            tap_if_shown(game, PATHS["cannon card close"])
        if not offers:
            break
        slot = min(offers)[2]
        before = look(game).text(PATHS["cannon slot level"].format(slot=slot))
        tap_if_shown(game, slot)
        tap_if_shown(game, PATHS["cannon upgrade"])
        tap_if_shown(game, PATHS["cannon card close"])
        if look(game).text(PATHS["cannon slot level"].format(slot=slot)) == before:
            break  # Refused after all: try again after the next battle.
        upgrades += 1
    tap_if_shown(game, PATHS["cannon close"])
    back_to_level_select(game)
    return upgrades


def draw_free_chests(game):
    """Takes every free draw of the tavern's chests. Returns the draws taken."""
    if not tap_if_shown(game, PATHS["tavern tab"]):
        return 0
    draws = 0
    for entry, chest in zip(PATHS["chest entries"], PATHS["chest screens"]):
        if not tap_if_shown(game, entry):
            continue
        for tier in PATHS["chest tiers"]:
            draw = PATHS["chest draw"].format(chest=chest, tier=tier)
            control = look(game).find(draw, tappable=True)
            if not control or FREE not in control.text:
                continue
            tap_if_shown(game, draw, settle=VIDEO_SECONDS)
            tap_if_shown(game, PATHS["video close"])
            if tap_if_shown(game, PATHS["chest reveal"].format(chest=chest)):
                draws += 1
        tap_if_shown(game, PATHS["chest close"].format(chest=chest))
    back_to_level_select(game)
    return draws


def rise_assistant(game):
    """In the details pop-up: recruits or stars up while the shards suffice. Returns the rises."""
    rises = 0
    for _ in range(MAX_STARS):
        shards = have_and_need(look(game).text(PATHS["details shards"]))
        if not shards or shards[0] < shards[1]:
            break
        if not (tap_if_shown(game, PATHS["details recruit"]) or tap_if_shown(game, PATHS["details star-up"])):
            break
        if have_and_need(look(game).text(PATHS["details shards"])) == shards:
            break  # Refused.
        rises += 1
    return rises


def raise_team(game):
    """Recruits and stars up every assistant whose shards suffice, and deploys each into a free place, the roster's
    order deciding among them. Returns the rises and the deploys."""
    rises = deploys = 0
    if not (tap_if_shown(game, PATHS["equipment tab"]) and tap_if_shown(game, PATHS["team tab"])):
        return back_to_level_select(game) or (0, 0)
    seen = set()
    for _ in range(3):
        screen = look(game)
        for assistant in ASSISTANTS:
            if assistant in seen:
                continue
            shards = have_and_need(screen.text(PATHS["roster card shards"].format(id=assistant)))
            if not shards:
                continue
            seen.add(assistant)
            if not tap_if_shown(game, PATHS["roster card"].format(id=assistant)):
                continue
            rises += rise_assistant(game)
            deploys += tap_if_shown(game, PATHS["details deploy"])
            tap_if_shown(game, PATHS["details close"])
        if len(seen) == len(ASSISTANTS):
            break
        roster = screen.find(PATHS["roster"])
        if not roster:
            break
        x, y, width, height = roster.rect
        game.do(f"drag {x + width // 2} {y + height // 4} {x + width // 2} {y + height * 3 // 4}")
        game.do(f"wait {SETTLE_SECONDS}")
    tap_if_shown(game, PATHS["player tab"])
    back_to_level_select(game)
    return rises, deploys


def number(text):
    found = re.search(r"\d+", text or "")
    return int(found[0]) if found else None


def scroll(game, screen, viewport):
    """Drags the list in this viewport on by half its height. Says whether there was one."""
    shown = screen.find(viewport)
    if not shown:
        return False
    x, y, width, height = shown.rect
    game.do(f"drag {x + width // 2} {y + height // 4} {x + width // 2} {y + height * 3 // 4}")
    game.do(f"wait {SETTLE_SECONDS}")
    return True


def weapon_affordable(game):
    """In the open pop-up: whether the coins and items held pay for the next level."""
    screen = look(game)
    coins = number(screen.text(PATHS["weapon coins have"])), number(screen.text(PATHS["weapon coins need"]))
    items = number(screen.text(PATHS["weapon items have"])), number(screen.text(PATHS["weapon items need"]))
    if None in coins or coins[0] < coins[1] or not screen.find(PATHS["weapon upgrade"], tappable=True):
        return False
    return None in items or items[0] >= items[1]


def upgrade_weapons(game):
    """Upgrades the weapons, the lowest level first (the cheapest, as a step costs more with each level) among the
    cards in view whose items suffice, a view of the list after the other. Returns the upgrades."""
    upgrades = 0
    if not (tap_if_shown(game, PATHS["equipment tab"]) and tap_if_shown(game, PATHS["weapon tab"])):
        return back_to_level_select(game) or 0
    for _ in range(3):
        refused = set()
        for _ in range(len(WEAPONS) * 4):
            screen = look(game)
            # A card shows the weapon's level and the items held and needed.
            offers = []
            for weapon in WEAPONS:
                items = have_and_need(screen.text(PATHS["weapon card items"].format(id=weapon)))
                level = number(screen.text(PATHS["weapon card level"].format(id=weapon)))
                if items and level is not None and items[0] >= items[1] and weapon not in refused:
                    offers.append((level, weapon))
            if not offers:
                break
            weapon = min(offers)[1]
            refused.add(weapon)
            if not tap_if_shown(game, PATHS["weapon card"].format(id=weapon)):
                continue
            if weapon_affordable(game):
                before = look(game).text(PATHS["weapon level"])
                tap_if_shown(game, PATHS["weapon upgrade"])
                if look(game).text(PATHS["weapon level"]) != before:
                    upgrades += 1
                    refused.discard(weapon)
            tap_if_shown(game, PATHS["weapon close"])
        if not scroll(game, look(game), PATHS["weapon list"]):
            break
    tap_if_shown(game, PATHS["chip tab"])
    back_to_level_select(game)
    return upgrades


def empty_places(game):
    screen = look(game)
    return [slot for slot in range(1, BOARD_SLOTS + 1)
            if not screen.find(PATHS["board slot"].format(slot=slot) + "/" + PATHS["chip mark"])]


def inlay_one(game):
    """Inlays the first chip of the grid, the best, that can be inlaid. Says whether one was."""
    before = len(empty_places(game))
    for place in range(1, CHIPS_TRIED + 1):
        if not tap_if_shown(game, PATHS["chip"].format(place=place)):
            return False
        placed = tap_if_shown(game, PATHS["chip inlay"])
        tap_if_shown(game, PATHS["chip popup close"])
        if placed:
            return len(empty_places(game)) < before
    return False


def inlay_and_synthesise(game):
    """Synthesises all that one press can, then inlays the best chips into the board's empty places. Returns the
    syntheses and the chips inlaid."""
    syntheses = inlaid = 0
    if not tap_if_shown(game, PATHS["equipment tab"]):
        return 0, 0
    tap_if_shown(game, PATHS["chip tab"])
    if tap_if_shown(game, PATHS["synthesis"]) and tap_if_shown(game, PATHS["synthesis combine"]):
        syntheses += 1
        tap_if_shown(game, PATHS["synthesis confirm"])
    tap_if_shown(game, PATHS["synthesis close"])
    while inlaid < BOARD_SLOTS and empty_places(game):
        if not inlay_one(game):
            break
        inlaid += 1
    back_to_level_select(game)
    return syntheses, inlaid
