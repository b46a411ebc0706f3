"""What the cats do at home. An action is a looping clip for the objects of Prefabs/Home/Parts/Cat.

It stays inside the cat's frame, and its first frame is its thumbnail, so that one must tell what it is.
"""

from dataclasses import dataclass, field


@dataclass(frozen=True)
class Action:
    name: str
    place: str  # "seat" or "floor"
    length: float
    poses: dict  # from a time on, the cat's picture
    keys: dict = field(default_factory=dict)


def cycle(values, start, end, step):
    """Keys that go through the values again and again."""
    return {round(start + index * step, 2): values[index % len(values)] for index in range(round((end - start) / step) + 1)}


def breath(length):
    return {"Body.scale": cycle([[1, 1], [0.985, 1.035]], 0, length, length / 4)}


def show(holder, sprite, at, size, **keys):
    """Brings out the `Toy` or the `Sign`, with further tracks for it."""
    tracks = {"active": True, "sprite": f"Sprites/{sprite}", "at": {0: at}, "size": size, **keys}
    return {f"{holder}.{name}": track for name, track in tracks.items()}


def rising(sprite, x, y, length):
    """A sign that drifts upwards and fades, twice in a pass."""
    at, alpha = {}, {}
    for start in (0, length / 2):
        gone, back, end = (round(start + length / 2 * share, 2) for share in (0.7, 0.75, 0.99))
        at |= {start: [x, y], gone: [x + 12, y + 46], back: [x - 6, y - 16], end: [x, y]}
        alpha |= {start: 1, gone: 0, back: 0, end: 1}
    return show("Sign", sprite, at[0], 62, alpha=alpha) | {"Sign.at": at}


def turning(*times):
    """Faces left and right in turn."""
    return {"Facing.scale": {0: [1, 1]} | {f"{time} step": [(-1, 1)[i % 2], 1] for i, time in enumerate(times)}}


def hops(start, end, step, height):
    return {"Body.y": {0: 0} | {f"{time} {'out' if y else 'in'}": y for time,
                                y in cycle([0, height], start, end, step).items()}}


SIT = Action("얌전히 앉기", "seat", 5.2, {0: "Sit", 1.4: "Blink", 1.55: "Sit", 3.2: "Happy", 4.4: "Sit"}, breath(5.2))
LOAF = Action("식빵 굽기", "seat", 6.4, {0: "Loaf", 3.6: "Sleep", 5.6: "Loaf"}, breath(6.4))
NAP = Action("낮잠 자기", "seat", 5.6, {0: "Sleep"}, {"Body.scale": cycle([[1, 1], [1.02, 1.08]], 0, 5.6, 1.4)})
GROOM = Action("세수하기", "seat", 4.4, {0: "Groom", 2.4: "Blink", 2.7: "Sit", 3.3: "Happy", 4.1: "Groom"},
               {"Body.rotation": cycle([0, 4], 0, 2.4, 0.3)} | rising("Props/bubbles", -96, 30, 4.4))
WAVE = Action("반갑게 인사하기", "seat", 4, {0: "Wave", 2: "Sit", 2.9: "Blink", 3.05: "Sit", 3.7: "Wave"},
              {"Body.rotation": cycle([0, 6, 0, -4], 0, 2, 0.25)})
SING = Action("야옹 노래하기", "seat", 3.6, {0: "Happy", 1.8: "Blink", 2.4: "Wave", 3: "Happy"},
              {"Body.rotation": cycle([-5, 5], 0, 3.6, 0.6)} | rising("Effects/Note", -104, 40, 3.6))
GAZE = Action("멍하니 바라보기", "seat", 6, {0: "Back", 4: "Sit", 4.7: "Blink", 4.85: "Sit", 5.6: "Back"},
              breath(6) | rising("Effects/Sparkle", 100, 50, 6))
EAT = Action("냠냠 밥 먹기", "floor", 3.2, {0: "Eat"},
             {"Body.scale": cycle([[1, 1], [1.015, 0.95]], 0, 2.4, 0.2)} | rising("Effects/Heart", -20, 50, 3.2))
STRETCH = Action("기지개 켜기", "floor", 5, {0: "Stretch", 2: "Walk1", 2.4: "Sit", 3.2: "Happy", 4.2: "Walk1", 4.6: "Stretch"},
                 {"Body.scale": {0: [1, 1], 1: [1.1, 0.93], 1.4: [1.1, 0.93], 2: [1, 1]}})
STROLL = Action("사뿐사뿐 산책", "floor", 4.8,
                cycle(["Walk1", "Walk2"], 0, 1.4, 0.2) | {1.6: "Sit"} | cycle(["Walk1", "Walk2"], 2.4, 3.8,
                                                                              0.2) | {4: "Happy"},
                {"Facing.x": {0: -32, "1.6 linear": 32, 2.4: 32, "4 linear": -32}} | turning(2.4, 4.8))
ZOOMIES = Action("우다다 달리기", "floor", 3.6, cycle(["Run", "Jump"], 0, 2.2, 0.2) | {2.4: "Surprised", 3: "Sit"},
                 {"Facing.x": cycle([-30, 30], 0, 2.4, 0.6)} | turning(0.6, 1.2, 1.8, 2.4) | hops(0, 2.4, 0.15, 16)
                 | show("Sign", "Effects/Puff", [-100, -108], 70, scale=cycle([1, 0.5], 0, 2.2, 0.2) | {2.4: 0, 3.4: 0, 3.6: 1}))
DANCE = Action("둠칫둠칫 춤추기", "floor", 3.2, cycle(["Wave", "Happy"], 0, 2.8, 0.4),
               hops(0, 3.2, 0.2, 18) | turning(0.8, 1.6, 2.4, 3.2) | rising("Effects/Note", 108, 50, 3.2))
HIDE = Action("상자 숨바꼭질", "floor", 4.4, {0: "Peek"},
              {"Body.y": {0: 92, 2: 92, 2.3: 10, 3.4: 10, "3.75 out-back": 92},
               "Body.scale": {0: 0.85, 2: 0.85, 2.3: [0.6, 0.42], 3.4: [0.6, 0.42], "3.75 out-back": 0.85}}
              | show("Toy", "Home/Carton", [0, -84], [250, 120], rotation={2.5: 0, 2.65: 4, 2.8: -4, 2.95: 4, 3.1: 0}))


def admire(name, toy):
    """Sits beside a favourite thing, and pats it."""
    return Action(name, "seat", 4.8, {0: "Wave", 1.5: "Happy", 2.8: "Sit", 3.6: "Blink", 3.75: "Sit", 4.5: "Wave"},
                  {"Facing.x": 18, "Body.rotation": cycle([0, 6], 0, 1.2, 0.3)}
                  | show("Toy", f"Props/{toy}", [-78, -96], 100, rotation=cycle([0, 9, 0, -9], 0, 1.2, 0.15))
                  | rising("Effects/Sparkle", -106, -10, 4.8))


def dream(name, toy):
    return Action(name, "seat", 5.6, {0: "Sleep"},
                  breath(5.6) | show("Sign", "Effects/ThoughtBubble", [-58, 72], [160, 136],
                                     scale=cycle([1, 1.06], 0, 5.6, 1.4))
                  | show("Toy", f"Props/{toy}", [-54, 84], 72, rotation=cycle([-10, 10], 0, 5.6, 0.7)))


def roll(name, toy):
    """Crouches, pounces, and sends the toy rolling."""
    return Action(name, "floor", 3.6, {0: "Walk1", 0.6: "Stretch", 1.4: "Jump", 1.8: "Walk2", 2.3: "Happy", 3.3: "Walk1"},
                  {"Facing.x": {0: -26, 1.4: -26, 1.8: 4, 2.3: 4, 3.3: -26}, "Body.rotation": cycle([0, 3], 0.6, 1.4, 0.1)}
                  | hops(1.4, 1.8, 0.2, 30)
                  | show("Toy", f"Props/{toy}", [104, -104], 80, rotation={1.7: 0, "2.8 out": -360},
                         y={1.7: -104, "2 out": 10, "2.8 out-bounce": -104}))


def toss(name, toy):
    """Lies on its back and keeps the toy in the air."""
    flight = {f"{time} {'in' if y < 50 else 'out'}": y for time, y in cycle([96, 30], 0, 3.2, 0.4).items()}
    return Action(name, "floor", 3.2, {0: "Play"},
                  {"Body.scale": cycle([[1, 1], [1.03, 0.94]], 0, 3.2, 0.4)}
                  | show("Toy", f"Props/{toy}", [-56, 96], 80, y=flight, rotation={0: 0, "3.2 linear": 720}))


def chase(name, toy):
    """Leaps at something that flits about overhead."""
    path = {0: [108, 96], 0.9: [60, 124], 1.8: [-108, 90], 2.7: [-60, 124], 3.6: [108, 70], 4: [108, 96]}
    return Action(name, "floor", 4, {0: "Jump", 0.5: "Sit", 1.4: "Stretch", 1.9: "Jump", 2.4: "Sit", 3.4: "Stretch",
                                     3.9: "Jump"},
                  {"Body.y": {0: 8, "0.2 out": 26, "0.5 in": 0, 1.9: 0, "2.15 out": 26, "2.4 in": 0, 3.9: 0, 4: 8}}
                  | turning(1.4, 3.4) | show("Toy", f"Props/{toy}", path[0], 68, rotation=cycle([-14, 14], 0, 4, 0.25))
                  | {"Toy.at": path})


# A cat knows its first action from the start. The rarer it is, the more it can learn.
REPERTOIRES = {
    "Cheese": [EAT, NAP, dream("생선 꿈꾸기", "fish")],
    "Grey": [SIT, roll("털실 굴리기", "yarn"), GROOM],
    "Black": [LOAF, HIDE, chase("나방 쫓기", "butterfly")],
    "White": [NAP, toss("방울 던지기", "bell"), STROLL],
    "Calico": [roll("털실 굴리기", "yarn"), LOAF, STRETCH],
    "Tuxedo": [admire("우아한 티타임", "teacup-without-handle"), STROLL, WAVE, DANCE],
    "Chef": [admire("달걀 부치기", "cooking"), toss("생선 뒤집기", "fish"), EAT],
    "Farmer": [roll("당근 뽑기", "carrot"), admire("새싹 돌보기", "seedling"), NAP],
    "Police": [HIDE, admire("사이렌 켜기", "police-car-light"), STROLL, ZOOMIES],
    "Nurse": [GROOM, admire("주사 놓기", "syringe"), toss("휴지 풀기", "roll-of-paper"), WAVE],
    "Painter": [admire("그림 그리기", "artist-palette"), roll("크레용 굴리기", "crayon"), GAZE, STRETCH],
    "Detective": [admire("단서 찾기", "magnifying-glass-tilted-left"), STROLL, HIDE, dream("쿠키 꿈꾸기", "cookie")],
    "Strawberry": [toss("딸기 던지기", "strawberry"), LOAF, DANCE],
    "Pudding": [dream("푸딩 꿈꾸기", "custard"), EAT, DANCE],
    "Choco": [LOAF, roll("쿠키 굴리기", "cookie"), dream("초콜릿 꿈꾸기", "chocolate-bar")],
    "Mint": [chase("비눗방울 잡기", "bubbles"), admire("아이스크림 먹기", "ice-cream"), GROOM, STRETCH],
    "Donut": [roll("도넛 굴리기", "doughnut"), NAP, HIDE, EAT],
    "Candy": [admire("막대 사탕 먹기", "lollipop"), toss("사탕 던지기", "candy"), ZOOMIES, SING],
    "Blossom": [chase("꽃잎 쫓기", "cherry-blossom"), SING, NAP],
    "Rainy": [admire("우산 자랑하기", "umbrella"), roll("개구리와 놀기", "frog"), DANCE, GAZE],
    "Sunny": [admire("주스 마시기", "tropical-drink"), toss("공놀이", "volleyball"), NAP, STRETCH],
    "Maple": [SIT, chase("낙엽 쫓기", "maple-leaf"), ZOOMIES],
    "Pumpkin": [SING, roll("호박 굴리기", "jack-o-lantern"), chase("박쥐 쫓기", "bat"), HIDE],
    "Snow": [toss("눈송이 받기", "snowflake"), admire("눈사람 만들기", "snowman-without-snow"), LOAF, DANCE],
    "RedHood": [STROLL, admire("바구니 챙기기", "basket"), roll("사과 굴리기", "red-apple"), WAVE],
    "Pirate": [admire("돛단배 띄우기", "sailboat"), toss("금화 던지기", "coin"), chase("앵무새 쫓기", "parrot"), SING],
    "Princess": [GROOM, DANCE, admire("보석 구경하기", "gem-stone"), dream("케이크 꿈꾸기", "shortcake")],
    "Fairy": [WAVE, chase("나비 쫓기", "butterfly"), admire("요술봉 흔들기", "magic-wand"), toss("리본 놀이", "ribbon"), DANCE],
    "Wizard": [admire("수정 구슬 보기", "crystal-ball"), toss("별 띄우기", "glowing-star"), HIDE, NAP, STROLL],
    "King": [SIT, EAT, toss("왕관 던지기", "crown"), WAVE, dream("생선 꿈꾸기", "fish")],
    "Robot": [admire("충전하기", "battery"), roll("톱니 굴리기", "gear"), DANCE, STROLL],
    "Star": [ZOOMIES, GAZE, chase("별똥별 쫓기", "glowing-star"), SING],
    "Moon": [dream("보름달 꿈꾸기", "full-moon"), EAT, toss("초승달 던지기", "crescent-moon"), GAZE],
    "Alien": [chase("비행접시 부르기", "flying-saucer"), HIDE, WAVE, DANCE, dream("지구 꿈꾸기", "globe-showing-asia-australia")],
    "Astro": [admire("로켓 점검하기", "rocket"), toss("달 띄우기", "full-moon"), GAZE, STROLL, NAP],
    "Saturn": [SING, roll("행성 굴리기", "ringed-planet"), ZOOMIES, STRETCH, LOAF],
}
