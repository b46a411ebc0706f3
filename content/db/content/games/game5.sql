INSERT INTO GameState (GameID, Lv, Timer) VALUES (5, 2, 25);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (5, '고양이는 빨래 더미를' || char(10) || '그냥 지나치지 못하죠.',
   '빨래를 치우고 얼굴이 보이는 고양이부터 꺼내요. 꼬리는 건드리지 말고요.',
   '바구니에서 두 마리를 꺼낸 뒤, 오른쪽 빨래 더미에 숨은 고양이를 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES
  (5, 'RunCat', '꼬리를 잡으면 누구라도 도망가요!'),
  (5, 'CatTakenOut_0', '잠깐만요!' || char(10) || '빨래 속에 아직 고양이들이 있어요.'),
  (5, 'CatTakenOut_1', '하나, 둘… 한 마리는 어디로 갔을까요?');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTime) VALUES (5, 2, 15);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (5, 'Imp', 'Laugh', 1, '곧 빨래 시간인데, 바구니에서' || char(10) || '고양이 세 마리가 자고 있네?'),
  (5, 'Oona', 'Surprised', 0, '큰일이야!' || char(10) || '빨래를 치우고 세 마리 모두 꺼내자.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (5, 'Oona', 'Happy', 0, '셋 다 찾았다! 목욕은 다음에 하자.'),
  (5, 'Imp', 'Sad', 1, '뽀송뽀송해질 기회였는데.');
