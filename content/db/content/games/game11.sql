INSERT INTO GameState (GameID, Lv) VALUES (11, 3);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (11, '눈사람이 8이었네요!', '홀수 셋을 더하면 늘 홀수예요. 짝수처럼 생긴 친구가 없나요?',
   '눈사람은 숫자 8이에요. 눈사람과 5, 7을 구멍에 넣으세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES (11, 'SoDifficult', '합이 20이 아니에요.' || char(10) || '눈덩이만으로는 어렵겠는데요?');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (11, 3, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (11, 'Imp', 'Smug', 1, '세 구멍의 합이 20이면 얼음 문이 녹지.' || char(10) || '어려우면 내 버튼을 누르든가. 킥킥!'),
  (11, 'Oona', 'Think', 0, '저 버튼은 수상해.' || char(10) || '눈으로 만든 숫자를 구멍에 넣어 보자.');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (11, 'Oona', 'Cheer', 0, '동그라미 둘이면 8이지!'),
  (11, 'Imp', 'Angry', 1, '내 눈사람을 벽에 끼우다니!');
