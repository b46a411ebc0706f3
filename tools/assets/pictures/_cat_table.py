"""The cats, in six themes of six. The keys are the cat ids of the content database."""

from . import _cat_costumes as wear
from ._cat_parts import Cat
from ._shapes import (
    BLUE, BROWN, CORAL, CREAM, GREEN, NAVY, PAPER, PURPLE, RED, TEAL, WHITE, YELLOW, heart, star,
)

# Cool and a little dim, so that a white cat still shows on the paper of a popup.
_SNOW = "#F5F1F6"
_SOOT = "#4F4759"
_SKY = "#7CC8F5"
_ROSE = "#FF7FA6"

CATS = {
    # Everyday
    "Cheese": Cat("#F7AE5B", "#E08A3C", "tabby", CREAM),
    "Grey": Cat("#A9B1C6", "#7C86A3", "tabby", CREAM),
    "Black": Cat(_SOOT, "#443C4E", iris=YELLOW),
    "White": Cat(_SNOW, "#E0D8E7", bib=WHITE, iris=_SKY, fluffy=True,
                 neck=wear.collar(_ROSE)),
    "Calico": Cat(_SNOW, "#66535A", "calico", WHITE),
    "Tuxedo": Cat("#454B63", "#3A3F55", bib=PAPER, iris="#A9E07C", neck=wear.bow(RED)),
    # Jobs
    "Chef": Cat("#EBC9A0", "#C99A66", "patched", CREAM, hat=wear.TOQUE, mask=wear.MOUSTACHE,
                neck=wear.kerchief(RED), shirt=WHITE),
    "Police": Cat("#BC9470", "#87603F", "tabby", CREAM, hat=wear.POLICE_CAP, neck=wear.TIE,
                  shirt="#8FB8F5"),
    "Nurse": Cat("#F7D8BC", "#EBA877", "capped", PAPER, hat=wear.NURSE_CAP, neck=wear.STETHOSCOPE,
                 shirt="#FFB9CB"),
    "Painter": Cat("#EFDCC0", "#7C5C52", "points", iris=_SKY, hat=wear.BERET, neck=wear.PAINT,
                   shirt="#B7D8F5"),
    "Farmer": Cat(_SNOW, "#A8795A", "patched", WHITE, hat=wear.STRAW_HAT,
                  neck=wear.kerchief(CORAL), shirt="#5B86CF"),
    "Detective": Cat("#8E9BB5", "#76839F", bib="#DDE3EE", folded=True, hat=wear.DEERSTALKER,
                     mask=wear.MONOCLE, neck=wear.bow(BROWN), cape="#B98C5C"),
    # Desserts
    "Strawberry": Cat("#FFC4CF", "#F78FA7", "spotted", PAPER, hat=wear.STRAWBERRY,
                      neck=wear.bow(GREEN)),
    "Pudding": Cat("#FFE294", "#C4823F", "capped", PAPER, folded=True, hat=wear.PUDDING),
    "Mint": Cat("#A8E8D2", "#7A5548", "spotted", PAPER, hat=wear.ICE_CREAM),
    "Donut": Cat("#E2AE78", "#C58A50", bib=CREAM, hat=wear.DONUT, neck=wear.collar(_SKY)),
    "Choco": Cat("#7A5040", "#5E3A30", bib="#E8C5A0", iris="#FFD98A", hat=wear.WHIPPED_CREAM,
                 neck=wear.bow(_ROSE)),
    "Candy": Cat("#DCC6F7", "#FF9FC4", "tabby", PAPER, fluffy=True, hat=wear.SWEET,
                 neck=wear.bow(TEAL)),
    # Seasons
    "Blossom": Cat("#FDD9DF", "#FAA5BB", "capped", WHITE, hat=wear.WREATH,
                   neck=wear.collar(GREEN, heart(200, 274, 17, _ROSE))),
    "Rainy": Cat("#B5D0E6", "#86A9CB", "patched", PAPER, hat=wear.FROG_HAT, neck=wear.bow(GREEN),
                 shirt=YELLOW),
    "Sunny": Cat("#F2C46D", "#A9713C", "spotted", CREAM, hat=wear.SUNGLASSES,
                 neck=wear.necklace(_ROSE, WHITE), shirt=TEAL),
    "Maple": Cat("#D98650", "#A85A32", "tabby", CREAM, fluffy=True, hat=wear.MAPLE_LEAF,
                 neck=wear.scarf("#7FA650")),
    "Pumpkin": Cat("#5D4A78", "#4B3A63", iris="#FFB04A", hat=wear.PUMPKIN,
                   neck=wear.bow("#FF9A38"), cape="#EE7B22"),
    "Snow": Cat("#DCEBFA", "#A9C7E8", "tabby", WHITE, fluffy=True, hat=wear.BOBBLE_HAT,
                neck=wear.scarf(RED)),
    # Fairy tale
    "King": Cat("#F0BC62", "#CE8E36", bib=CREAM, fluffy=True, hat=wear.CROWN, neck=wear.ERMINE,
                shirt=PURPLE, cape=RED),
    "Princess": Cat(_SNOW, "#D3B8C6", "points", iris="#B9A0F5", fluffy=True, hat=wear.TIARA,
                    neck=wear.PEARLS, shirt="#FF9FC4"),
    "Wizard": Cat("#C4C0D4", "#9892B0", bib=WHITE, fluffy=True, hat=wear.WIZARD_HAT,
                  neck=wear.collar(PURPLE, star(200, 272, 17)), cape="#6A4BB5"),
    "Pirate": Cat("#E39A62", "#9C5B38", "capped", CREAM, hat=wear.PIRATE_HAT, mask=wear.EYE_PATCH,
                  neck=wear.kerchief(RED), shirt=PAPER),
    "RedHood": Cat("#EAD5BC", "#BFA07C", "tabby", PAPER, hood=wear.HOOD, hat=wear.HOOD_RIM,
                   neck=wear.bow(RED, y=268), cape=RED),
    "Fairy": Cat("#FBE7A4", "#EFC968", bib=WHITE, iris="#8FDDA8", hat=wear.BLUEBELL,
                 wings=wear.FAIRY_WINGS, shirt="#97D47B"),
    # Space
    "Astro": Cat("#F5B98A", "#D98B55", "patched", CREAM, hat=wear.HELMET, neck=wear.CONTROLS,
                 shirt="#F1F5FC"),
    "Alien": Cat("#A5E07E", "#6FBD58", "spotted", "#E5F9C9", hat=wear.FEELERS,
                 neck=wear.collar(PURPLE)),
    "Robot": Cat("#BFCBDB", "#8C9BB5", "capped", "#E8EEF7", iris="#5FE8E0", hat=wear.AERIAL,
                 neck=wear.CONTROLS),
    "Star": Cat("#434E96", "#FFE08A", "spotted", iris="#FFE08A", hat=wear.STARS,
                neck=wear.collar(CREAM, star(200, 272, 17))),
    "Moon": Cat("#B9B4EE", "#8C85D6", "points", iris="#FFE9A8", hat=wear.CRESCENT,
                neck=wear.scarf(NAVY)),
    "Saturn": Cat("#FFB4A0", "#E5806F", "tabby", CREAM, folded=True, hat=wear.PLANET,
                  neck=wear.collar(YELLOW, star(200, 272, 15, WHITE)), cape=BLUE),
}

# Cats of the street, in no theme and never rescued: a stage that rescues no cat, or not the one in its
# puzzle, shows these. Plain coats with nothing to wear, and none of the collection's colours.
STRAYS = {
    "Alley": Cat("#C2AE96", "#947E66", "tabby", CREAM),
    "Smoky": Cat("#7D8393", "#686E7E", iris="#C9E36B"),
    "Patchy": Cat(_SNOW, _SOOT, "patched", WHITE),
    "Creamy": Cat("#F2E2C4", "#DCC7A2", bib=WHITE, iris="#9BC48A"),
}
