-- Interface texts. {0} and {1} are filled in by the game.

-- Buttons and notices found everywhere
INSERT INTO UIText_Kr (ID, Text) VALUES
  ('Close', '닫기'),
  ('Done', '확인'),
  ('Quit', '종료'),
  ('ON', '켬'),
  ('OFF', '끔'),
  ('AdsFree', '광고 보기'),
  ('AdsLoadFail', '광고를 불러오지 못했어요.
인터넷 연결을 확인해 주세요.'),
  ('AdsNotYet', '광고를 준비하고 있어요.
잠시 후 다시 눌러 주세요.'),
  ('PermissionMic', '소리로 푸는 퍼즐이 있어요.
설정에서 마이크를 허용해 주세요.'),
  ('OpenAppSetting', '설정 열기');

-- Before and during a stage
INSERT INTO UIText_Kr (ID, Text) VALUES
  ('IfWinRescueCat', '성공하면 고양이를 구해요!'),
  ('BestTryInfo_0', '한 번에 성공하면 IQ +{0}'),
  ('BestTryInfo', '{0}번 안에 성공하면 IQ +{1}'),
  ('BestTimeInfo', '{0}초 안에 성공하면 IQ +{1}'),
  ('BestActionInfo', '터치 {0}번 안에 성공하면 IQ +{1}'),
  ('HintTitle', '힌트'),
  ('HeartcatHintTitle', '살짝 귀띔'),
  ('YamHintTitle', '결정적 힌트'),
  ('AdsHintCatfood', '광고 보고 통조림 받기');

-- After a stage
INSERT INTO UIText_Kr (ID, Text) VALUES
  ('Success', '성공!'),
  ('Fail', '아쉬워요!'),
  ('RescueCat', '고양이를 구했어요!'),
  ('IQBonus', '도전 성공!'),
  ('GoHome', '집으로'),
  ('BtnRoulette', '보너스 게임'),
  ('BtnNextLv', '다음으로'),
  ('BtnRetry', '다시 하기'),
  ('BtnSkip', '건너뛰기'),
  ('GameSkip', '이 퍼즐은 건너뛸까요?
나중에 다시 풀 수 있어요.'),
  ('ChargeRetry', '기회를 모두 썼어요.
다시 채울까요?');

-- Bonus games and prizes
INSERT INTO UIText_Kr (ID, Text) VALUES
  ('TryRPSSPCat', '가위바위보에서 이기고
특별한 고양이를 구해요!'),
  ('TryRPSCatfood', '가위바위보에서 이기고
통조림을 받아요!'),
  ('TryRPSCoin', '가위바위보에서 이기고
코인을 받아요!'),
  ('TryRPSRandomBox', '가위바위보에서 이기고
수수께끼 상자를 열어요!'),
  ('GetRate', '선물 확률'),
  ('TryRoulette', '행운의 룰렛을 돌려 볼까요?'),
  ('RotateRoulette', '행운의 룰렛'),
  ('Congratulations', '축하해요!'),
  ('GotCatfoodTitle', '통조림을 받았어요!'),
  ('GotCoin', '코인을 받았어요!'),
  ('GotCatfood', '통조림 {0}개를 받았어요!'),
  ('GotIQ', 'IQ가 {0}만큼 올랐어요!'),
  ('GotSPCat', '특별한 고양이 {0}마리를 만났어요!'),
  ('NextAgain', '다음엔 꼭 행운이 올 거예요!');

-- The map
INSERT INTO UIText_Kr (ID, Text) VALUES
  ('BlockedStage', '길이 막혀 있어요!
치우고 지나갈까요?'),
  ('ComingSoon', '오늘 산책은 여기까지!'),
  ('ComingSoon2', '새로운 길을 준비하고 있어요.
조금만 기다려 주세요.'),
  ('Review1', '우나와의 산책, 즐거우신가요?'),
  ('Review2', '고마워요!
별점으로 응원해 주실래요?'),
  ('Review3', '어떤 점이 아쉬웠는지
들려주실래요?'),
  ('Its_Fun', '재밌어요'),
  ('TooBad', '아쉬워요'),
  ('ILikeIt', '좋아요'),
  ('Review', '의견 남기기'),
  ('DoLater', '다음에');

-- Invitations, by a stage's Gift
INSERT INTO UIText_Kr (ID, Text) VALUES
  ('Accept', '구경하기'),
  ('Reject', '괜찮아요'),
  ('Insta_Oona', '우나의 사진첩을 구경하고
통조림을 받아 가세요!'),
  ('Brisklane', '우나의 이웃 가게에 들르고
통조림을 받아 가세요!'),
  ('Ka_OonaEmo', '우나 이모티콘을 구경하고
통조림을 받아 가세요!'),
  ('Tov_Store', '기념품 가게를 둘러보고
통조림을 받아 가세요!'),
  ('Quillet_Store', '또 다른 게임을 만나 보고
통조림을 받아 가세요!'),
  ('Insta_Rufflin', '우나의 친구를 만나 보고
통조림을 받아 가세요!'),
  ('Insta_Tovaroplay', '새 게임 소식을 살펴보고
통조림을 받아 가세요!');

-- Menus
INSERT INTO UIText_Kr (ID, Text) VALUES
  ('Shop', '상점'),
  ('Setting', '설정'),
  ('BGM', '배경 음악'),
  ('SFX', '효과음'),
  ('Vibration', '진동'),
  ('Language', '한국어'),
  ('PushMsg', '알림'),
  ('AdsPush', '이벤트 알림'),
  ('NightPush', '야간 알림'),
  ('GameInfo', '게임 정보'),
  ('GameAbout', '우나의 퍼즐 산책

엉뚱한 퍼즐을 풀고
길 잃은 고양이들을 구해 주세요.
함께 걸어 줘서 고마워요!'),
  ('Tov_Channel', '소식'),
  ('QuitQuetions', '오늘 산책은 그만할까요?');

-- The home and the album
INSERT INTO UIText_Kr (ID, Text) VALUES
  ('ZoomMax', '더 크게 볼 수 없어요.'),
  ('ZoomMin', '더 작게 볼 수 없어요.'),
  ('CatBox', '고양이 앨범'),
  ('NoCat', '지금은 만날 수 있는
고양이가 없어요.'),
  ('NotExistCat', '아직 만나지 못한 고양이예요.'),
  ('HowToRescue', '이렇게 만나요'),
  ('GetCatGameWin', '퍼즐을 풀고 구하기'),
  ('GetCatRPSWin', '보너스 게임에서 이기기'),
  ('GetCatRescued', '고양이 {0}마리 구하기'),
  ('GetCatMoreIQ', 'IQ {0} 달성하기'),
  ('GetCatFailed', '{0}번 실패해 보기'),
  ('GetCatChallenges', '도전 {0}번 성공하기'),
  ('GetCatClearLv', '{0}단계 성공하기'),
  ('GetCatDearExps', '애정 {0} 모으기'),
  ('GetCatSpends', '코인 {0}개 쓰기'),
  ('GetCatMiniPlays', '가위바위보 {0}번 하기'),
  ('GetCatMiniWins', '가위바위보 {0}판 이기기'),
  ('Action', '재롱'),
  ('NeedLevel', '애정 레벨 {0}'),
  ('Learn', '배우기'),
  ('Learned', '배웠어요'),
  ('LowCoin', '코인이 모자라요.
퍼즐을 풀어 모아 보세요!'),
  ('DearLvLow', '조금 더 친해져야 배울 수 있어요.'),
  ('HowToDearLv', '하트가 뜬 고양이를 쓰다듬어 주세요!');

-- The calendar's weekdays, by their short names
INSERT INTO UIText_Kr (ID, Text) VALUES
  ('일', '일요일'), ('월', '월요일'), ('화', '화요일'), ('수', '수요일'), ('목', '목요일'), ('금', '금요일'), ('토', '토요일');
